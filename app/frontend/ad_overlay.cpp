/*
 * Draws the video as a cover, a card and a round close control, and takes presses while it shows.
 * CloseControl and Card answer with y down, the space presses arrive in; Paint sends the same
 * rectangles through Flip, so the drawn control and the pressed one stay in step. No state is kept
 * here: whether a video shows and the seconds left are asked of the network each time.
 */
#include "app/frontend/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {
namespace {

using platform::Rect;
using platform::Vec2;

constexpr platform::Color kCover{0.05f, 0.05f, 0.08f, 0.94f};
constexpr platform::Color kCard{0.2f, 0.45f, 0.75f, 1};
constexpr platform::Color kCloseColor{0.9f, 0.9f, 0.92f, 1};
constexpr platform::Color kText{1, 1, 1, 1};
constexpr platform::Color kDark{0.1f, 0.1f, 0.12f, 1};

// A rectangle given with y down turned into the draw list's y up.
Rect Flip(const Rect& r, int height) {
  const auto h = static_cast<float>(height);
  // The edges trade places so min stays below max: at height 720 a span of 24 to 120 becomes 600
  // to 696.
  return {{r.min.x, h - r.max.y}, {r.max.x, h - r.min.y}};
}

// Screen pixels per unit of the game's UI layout.
float Unit(int width, int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // A square screen counts as wide. 1320 by 2000 gives 2 pixels a unit, 1280 by 720 gives 1.
  return h > w ? w / 660.0f : h / 720.0f;
}

}  // namespace

Rect AdOverlay::CloseControl(int width, int height) {
  const float unit = Unit(width, height);
  const float side = 96 * unit;
  const float margin = 24 * unit;
  const auto w = static_cast<float>(width);
  return {{w - margin - side, margin}, {w - margin, margin + side}};
}

Rect AdOverlay::Card(int width, int height) {
  const float unit = Unit(width, height);
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // Clear of the screen's sides and of the close control above it.
  const float half = std::min(360 * unit, w * 0.5f - 20 * unit);
  // On a 660 by 1200 screen the side limit wins: half is min(360, 310), so the card spans x 20 to
  // 640.
  return {{w * 0.5f - half, h * 0.5f - 200 * unit}, {w * 0.5f + half, h * 0.5f + 200 * unit}};
}

bool AdOverlay::Press(Vec2 screenPoint, int width, int height) {
  if (!showing()) return false;
  if (CloseControl(width, height).Contains(screenPoint)) ads_.UserClose();
  return true;
}

void AdOverlay::Paint(render::UiDrawList& out, int width, int height) const {
  if (!showing()) return;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float unit = Unit(width, height);
  out.AddRect({{0, 0}, {w, h}}, kCover);
  const Rect card = Flip(Card(width, height), height);
  out.AddRect(card, kCard);
  const float inset = 20 * unit;
  out.AddText(kTitle, {56 * unit, kText, platform::Text::Alignment::MiddleCenter},
              {{card.min.x + inset, card.center().y + 40 * unit}, {card.max.x - inset, card.max.y}});
  const float left = ads_.VideoSecondsLeft();
  // Rounded up, so 0.2 seconds left still reads 1 s and the earned text waits until nothing is
  // left.
  const std::string countdown =
      left > 0 ? kCountdown + std::to_string(static_cast<int>(std::ceil(left))) + " s" : kEarned;
  out.AddText(countdown, {40 * unit, kText, platform::Text::Alignment::MiddleCenter},
              {{card.min.x + inset, card.min.y}, {card.max.x - inset, card.center().y}});

  const Rect close = Flip(CloseControl(width, height), height);
  out.AddCircle(close.center(), close.width() * 0.5f, kCloseColor);
  out.AddText(kClose, {close.height() * 0.8f, kDark, platform::Text::Alignment::MiddleCenter}, close);
}

}  // namespace app
