// Builders shared by the sliding panels: a full-screen holder that slides as one piece, and
// the colours of the cards and buttons on it.
#pragma once

#include <string>

#include "content/ui_builders.h"
#include "platform/ui.h"

namespace content {

inline constexpr platform::Color kCardColor = kPanelColor;
inline constexpr platform::Color kBuyColor{0.3f, 0.72f, 0.35f, 1};
inline constexpr platform::Color kVideoColor{0.55f, 0.35f, 0.85f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};

// The canvas of the sliding panels, under the HUD so the day's panels show over them; made
// by the first builder that asks for it.
platform::GameObject& PanelsCanvas(platform::Scene& scene);
// A holder filling its canvas, starting closed: it rests below the screen until opened.
platform::GameObject& AddSlidingHolder(platform::GameObject& canvas, const std::string& name);

}  // namespace content
