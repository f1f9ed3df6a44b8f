// UprightLayout: re-flows its canvas for a screen taller than wide. Each piece it holds takes its
// upright placement there and its own (wide) placement otherwise, and the canvas's scaler fits
// uprightWidth across the screen, so an upright phone gets rows stacked at a size a thumb can
// use rather than the wide layout shrunk. It lays out again whenever the screen changes shape.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui.h"

class UprightLayout : public platform::Component {
public:
  struct Placement {
    platform::Vec2 anchor;
    platform::Vec2 position;
    platform::Vec2 size;
  };
  struct Piece {
    platform::Ref<platform::RectTransform> rect;
    Placement wide;
    Placement upright;
  };

  // Design units across an upright screen, more where that would leave less than uprightHeight
  // from top to bottom (a tablet); the wide layout keeps wideWidth across.
  float uprightWidth = 720;
  float uprightHeight = 1180;
  float wideWidth = 1280;
  std::vector<Piece> pieces;

  static bool ScreenIsUpright();
  // Keeps rect's present placement for wide screens and gives it another for upright ones.
  void Add(platform::RectTransform& rect, const Placement& upright);

  void Awake() override { Apply(); }
  void OnScreenResized() override { Apply(); }

private:
  void Apply();
  static void Place(platform::RectTransform& rect, const Placement& placement);
};
