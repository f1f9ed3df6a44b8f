// Builders shared by the sliding panels: a full-screen holder that slides as one piece, and
// the colours of the cards and buttons on it.
#pragma once

#include <string>

#include "content/ui/ui_builders.h"
#include "platform/ui.h"

namespace content {

inline constexpr platform::Color kCardColor = kPanelColor;
// Dark enough that a white label stands out at 4.5 : 1.
inline constexpr platform::Color kBuyColor{0.16f, 0.5f, 0.22f, 1};
inline constexpr platform::Color kVideoColor{0.5f, 0.3f, 0.8f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};

// The canvas of the sliding panels, under the HUD so the day's panels show over them; made
// by the first builder that asks for it.
platform::GameObject& PanelsCanvas(platform::Scene& scene);
// A holder filling its canvas, starting closed: it rests below the screen until opened.
platform::GameObject& AddSlidingHolder(platform::GameObject& canvas, const std::string& name);

}  // namespace content
