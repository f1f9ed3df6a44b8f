/*
 * Looks up the canvas fit once, then sets its match to fully width or fully height.
 */
#include "helpers/ScalerUI.h"

#include "helpers/Helper.h"
#include "helpers/ScreenShape.h"

void ScalerUI::Awake() {
  scaler = Helper::Cast<platform::CanvasFit>(*this);
  Fit();
}

void ScalerUI::Fit() {
  if (!scaler) return;
  const auto r = helpers::AspectRatio(baseWidth, baseHeight);
  if (!r) return;
  // 1024 x 768 gives 0.9375 / 1.25 = 0.75, so width.
  ratio = *r < 1 ? 0.0f : 1.0f;
  scaler->matchWidthOrHeight = ratio;
}
