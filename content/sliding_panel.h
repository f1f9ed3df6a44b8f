// Builders shared by the sliding panels: a full-screen holder that slides as one piece, and
// the rounded-looking card, titles and buttons drawn on it.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

namespace content {

inline constexpr platform::Color kCardColor{0.12f, 0.23f, 0.34f, 0.92f};
inline constexpr platform::Color kBuyColor{0.3f, 0.72f, 0.35f, 1};
inline constexpr platform::Color kVideoColor{0.55f, 0.35f, 0.85f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};

// The canvas of the sliding panels, under the HUD so the day's panels show over them; made
// by the first builder that asks for it.
platform::GameObject& PanelsCanvas(platform::Scene& scene);
// A holder filling its canvas, starting closed: it rests below the screen until opened.
platform::GameObject& AddSlidingHolder(platform::GameObject& canvas, const std::string& name);
// A button: a coloured rectangle with a centred label, running onTap when tapped.
platform::GameObject& AddButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                                platform::Vec2 position, platform::Vec2 size, platform::Color color,
                                const std::string& label, int fontSize, std::function<void()> onTap);

}  // namespace content
