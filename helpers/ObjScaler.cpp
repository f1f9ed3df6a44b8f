/*
 * Scales once, in Awake, from currentScale; the transform's own earlier scale is overwritten.
 */
#include "helpers/ObjScaler.h"

#include "helpers/ScreenShape.h"
#include "platform/scene.h"

void ObjScaler::Awake() {
  const auto aspect = helpers::AspectRatio(baseWidth, baseHeight);
  if (!aspect) return;
  ratio = *aspect;
  transform().SetLocalScale(currentScale * ratio);
}
