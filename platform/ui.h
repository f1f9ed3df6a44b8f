// User-interface widgets: canvases, rectangles, images, texts, sliders, rows of segments and
// buttons. They hold everything a renderer needs to draw them; the engine's UiSystem routes taps.
//
// Coordinates. A canvas is a screen-space overlay covering the whole screen. Canvas units are
// screen pixels divided by the canvas's scale factor (see CanvasFit); canvas coordinates have
// their origin at the bottom-left corner of the screen and y up. Screen points (taps, the
// joystick) are pixels with the origin at the top-left corner and y down, as the window reports.
//
// Layout. Every UI object below a Canvas has a rectangle. With a RectTransform the rectangle is
// placed in its parent's rectangle by anchors (fractions of the parent, min and max), a pivot
// (a fraction of its own rectangle) and sizeDelta (added to the size the anchors span); the
// object's transform local position is the pivot's offset from the anchor reference point
// (the anchor rectangle's point at the pivot's fractions) - the "anchored position". The
// transform's local scale scales the rectangle and its children about the pivot; rotation and
// z are left to the renderer and do not affect layout or taps. An object without a RectTransform
// fills its parent. The canvas rectangle itself always fills the screen with its pivot at the
// centre, whatever its own transform says, so keep the canvas object unscaled: moving a panel's
// transform to the canvas object's world position then centres it (anchors and pivot centred).
//
//   auto& canvas = root.AddComponent<Canvas>();
//   root.AddComponent<CanvasFit>().matchWidthOrHeight = 1;
//   GameObject& buy = scene.CreateObject("Buy", &root.transform);
//   auto& rect = buy.AddComponent<RectTransform>();
//   rect.anchorMin = rect.anchorMax = {1, 0};      // bottom-right corner
//   rect.sizeDelta = {200, 80};
//   rect.SetAnchoredPosition({-120, 60});
//   buy.AddComponent<Image>().sprite = "button_green";
//   buy.AddComponent<Button>().onClick.push_back([] { UpdateScript::UpdateManager->Range(); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {

// An axis-aligned rectangle from its lower-left corner min to its upper-right corner max.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges at min are inside, edges at max are not, so a rectangle of no size holds no point.
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
};

class RectTransform : public Component {
public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 sizeDelta{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  // The transform's local position, read as the pivot's offset from the anchor reference point.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The rectangle in its own units, relative to its pivot (a canvas: the canvas rectangle).
  Rect rect() const;
  // The rectangle in canvas coordinates, after every scale above it.
  Rect WorldRect() const;
};

// The root of a UI tree, drawn over the scene. A Canvas below another one starts a tree of its
// own with its own order and tap switch.
class Canvas : public Component {
public:
  // Canvases with a higher order are drawn over, and take taps before, those with a lower one;
  // on a tie the canvas switched on later is on top.
  int sortingOrder = 0;
  // While off, taps pass through every graphic of this canvas as if it were not there.
  bool tapDetection = true;

  // Pixels per canvas unit: from the CanvasFit on this object, 1 without one.
  float scaleFactor() const;
  // The canvas rectangle in canvas coordinates: (0, 0) to the screen size in canvas units.
  Rect rect() const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// Scales its canvas so that a layout made for referenceResolution fits the screen: by the
// screen's width at match 0, by its height at match 1, blended in log space between.
class CanvasFit : public Component {
public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;

  float ScaleFactor() const;
};

// Something drawn in a rectangle: the base of images and texts.
class Graphic : public Component {
public:
  Color color;
  // A raycast target takes the taps on its rectangle, so nothing under it sees them.
  bool raycastTarget = true;

  // The rectangle of this graphic's object in canvas coordinates.
  Rect WorldRect() const;
  // The nearest switched-on canvas at or above this graphic's object, or null.
  Canvas* canvas() const;

protected:
  Graphic() = default;
};

class Image : public Graphic {
public:
  using ComponentBase = Graphic;
  enum class Type { Simple, Filled };
  // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  // What the renderer draws in the rectangle, in the image's colour; every shape is drawn in code.
  enum class Shape {
    Rectangle,  // rounded by cornerRadius
    Button,     // a raised button: rounded, lit from the top, with a darker lip
    Coin,
    Screw,
    Video,  // a play triangle in a rounded square
    Gear,
    Lock,
    Play,      // a play triangle: go on, resume
    Arrow,     // an arrow pointing right: next
    Check,     // a tick: on, done
    Cross,     // a cross: off, close
    Rays,      // a soft sunburst behind a reward
    Cleaner,   // the cleaner's face in its cap: the game's badge
    Bolt,      // a lightning bolt: power
    Target,    // rings round a dot: range
    Bag,       // a tied garbage bag: capacity
    Confetti,  // pieces falling through the rectangle, as far as the fill amount has got
  };

  std::string sprite;
  Shape shape = Shape::Rectangle;
  // In canvas units, for rectangles and buttons; at most half the shorter side.
  float cornerRadius = 0;
  // A soft shadow under the rectangle lifts a panel off the scene.
  bool dropShadow = false;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;

  // The shown fraction of a filled image, in [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

private:
  float fillAmount_ = 1;
};

class Text : public Graphic {
public:
  using ComponentBase = Graphic;
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };

  // May hold colour markup: "<color=#RRGGBB>...</color>" or "<color=#RRGGBBAA>...</color>".
  std::string text;
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
};

// A bar showing a value between minValue and maxValue through its fill image's fill amount.
class Slider : public Component {
public:
  // Kept at the value's fraction of the range.
  Ref<Image> fillImage;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Each setter keeps the value inside [min, max] (rounded when whole numbers are on).
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetValue(float value);
  void SetWholeNumbers(bool whole);
  // The value's place in the range, 0 at min and 1 at max.
  float normalizedValue() const;

  void OnEnable() override;

private:
  void Apply(float value);
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

// Places its active direct children side by side, left to right from its left edge, centred
// vertically, at the widths they ask for (their sizeDelta.x). Runs after each frame's updates.
class LayoutRow : public Component {
public:
  float spacing = 0;

  void Arrange();
  void LateUpdate() override { Arrange(); }
};

// A control that runs its click listeners when a tap starts and ends on it. Held, it shrinks
// to kPressedScale of its size; let go, it springs back (a little past its size first) over
// kReleaseSeconds of real time, so it answers the finger also while the game is paused.
class Button : public Component {
public:
  static constexpr float kPressedScale = 0.92f;
  static constexpr float kReleaseSeconds = 0.25f;

  // A button that is not interactable still takes its taps, but nothing happens.
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  // The graphic that shows the button's looks; left empty, the one on the button's object.
  Ref<Graphic> targetGraphic;

  Graphic* target() const;
  // Held down by a finger that is over it: the renderer shows the pressed look.
  bool pressed() const { return pressed_; }

  void OnDisable() override;

private:
  friend class UiSystem;
  // Shrinks it or starts the spring back; true when a spring back has started.
  bool SetPressed(bool pressed);
  // Moves the spring back on; false once it is at rest.
  bool Spring(float seconds);

  bool pressed_ = false;
  // Its own scale, kept while the press look changes it; springing_ counts real seconds.
  bool shrunk_ = false;
  float springing_ = -1;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace platform
