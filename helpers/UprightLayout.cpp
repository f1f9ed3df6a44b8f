/*
 * Keeps two placements per piece and, on Awake and at each change of screen shape, writes the one
 * that suits the screen after giving the scalers the matching width. A piece added later needs no
 * new pass, because Add places it itself on an upright screen.
 */
#include "helpers/UprightLayout.h"

#include <algorithm>

#include "helpers/Helper.h"
#include "helpers/ScalerUI.h"
#include "helpers/ScreenShape.h"
#include "platform/time.h"

bool UprightLayout::ScreenIsUpright() { return platform::Screen::Height() > platform::Screen::Width(); }

void UprightLayout::Add(platform::RectTransform& rect, const Placement& upright) {
  // The wide placement must be copied before Place overwrites it. One anchor is kept and later
  // written to both corners, so this suits pieces anchored to a point.
  pieces.push_back({&rect, {rect.anchorMin, rect.anchoredPosition(), rect.sizeDelta}, upright});
  if (ScreenIsUpright()) Place(rect, upright);
}

void UprightLayout::Place(platform::RectTransform& rect, const Placement& placement) {
  rect.anchorMin = placement.anchor;
  rect.anchorMax = placement.anchor;
  rect.sizeDelta = placement.size;
  rect.SetAnchoredPosition(placement.position);
}

void UprightLayout::Apply() {
  const bool upright = ScreenIsUpright();
  const auto screenWidth = static_cast<float>(platform::Screen::Width());
  const auto screenHeight = static_cast<float>(platform::Screen::Height());
  // A 1080 x 2340 phone needs about 545 units, so 720 holds; a 1536 x 2048 tablet gets 1536 * 1180
  // / 2048 = 885.
  const float width = upright
                          ? std::max(uprightWidth, screenHeight > 0 ? screenWidth * uprightHeight / screenHeight : 0.0f)
                          : wideWidth;
  // The scaler's fit follows the same rule as ScalerUI's, which keeps to the same width.
  if (auto* fit = Helper::Cast<ScalerUI>(*this)) fit->baseWidth = width;
  if (auto* scaler = Helper::Cast<platform::CanvasFit>(*this)) {
    scaler->referenceResolution.x = width;
    if (const auto r = helpers::AspectRatio(width, scaler->referenceResolution.y))
      scaler->matchWidthOrHeight = *r < 1 ? 0.0f : 1.0f;
  }
  for (Piece& piece : pieces)
    if (piece.rect) Place(*piece.rect, upright ? piece.upright : piece.wide);
}
