/*
 * Awake derives ratio and step from the screen's shape; Update reuses them to rescale the direct
 * children whenever match takes a new positive value.
 */
#include "helpers/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "helpers/ScreenShape.h"
#include "platform/scene.h"

namespace HelperDev {

void CanvasScaler::Awake() {
  const auto aspect = helpers::AspectRatio(baseWidth, baseHeight);
  if (!aspect) return;
  ratio = *aspect;
  ratioChild = 1 / ratio;
  step = std::fabs(ratio - ratioChild);
  transform().SetLocalScale(currentScale * ratio);
}

void CanvasScaler::Update() {
  if (match <= 0 || match == oldMatch) return;
  oldMatch = match;
  // On a 1600 x 720 screen, ratio 1.25 and step 0.45 give 0.8 at match 1.
  const float s = std::clamp(ratio - step * match, 0.0f, 1.0f);
  for (std::size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i).SetLocalScale(currentScale * s);
}

}  // namespace HelperDev
