// UiSystem: the canvases that are switched on, the order their graphics are drawn in, and
// the routing of taps - hit testing, button presses and clicks, and the floating joystick.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_system.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace platform {

class UiSystem : public EngineSystem {
public:
  struct DrawItem {
    Canvas* canvas;
    Graphic* graphic;
  };
  // What a scripted tap did, for a message a person can read.
  struct TapResult {
    bool found = false;    // a showing UI object of that name exists
    bool hit = false;      // the tap landed on a graphic
    std::string hitName;   // the object of that graphic
    bool clicked = false;  // and it clicked a button
  };
  // The pointer id that TapObject taps with.
  static constexpr int kScriptPointer = -1;

  // Canvases report themselves as they switch on and off.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // Back to front: canvases by sorting order, then each canvas's tree, parents before
  // children and earlier siblings before later ones. Only graphics that are switched on.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  std::vector<DrawItem> DrawOrder() const;

  // The topmost raycast-target graphic at a screen point on a canvas with tap detection, or null.
  Graphic* HitTest(Vec2 screenPoint) const;

  // A finger (or the mouse) going down, moving and coming up. A press on a button's graphic
  // holds the button; coming up over the same button clicks it. A press on no graphic at all
  // takes the joystick, if no other finger holds it. PointerUp tells whether it clicked. A scene
  // takes no press before its first frame (World::sceneStarting).
  void PointerDown(Vec2 screenPoint, int pointerId);
  void PointerMove(Vec2 screenPoint, int pointerId);
  bool PointerUp(Vec2 screenPoint, int pointerId);

  // A press and release at the centre of the named UI object, through hit testing, so whatever
  // covers the object (or a canvas whose tap detection is off) decides what the tap reaches.
  TapResult TapObject(const std::string& name);
  // The centre of the named UI object on the screen, in pixels; none when it is not showing.
  std::optional<Vec2> ScreenCentre(const std::string& name) const;
  // The names of the buttons that a tap at their centre would press now: on the screen,
  // switched on, interactable and not under a cover. In drawing order.
  std::vector<std::string> ReachableButtons() const;

  // Springs released buttons back to their size.
  void OnFrame(float deltaSeconds) override;

private:
  struct Pointer {
    int id;
    Ref<Button> button;
    bool joystick = false;
  };
  Button* ButtonAt(Vec2 screenPoint) const;
  static Graphic* HitTest(Vec2 screenPoint, const std::vector<DrawItem>& items);
  // The screen point at the centre of object, or nothing when that lies off the screen.
  static bool OnScreen(Vec2 point);
  std::vector<Pointer>::iterator FindPointer(int pointerId);
  // Lets go of what the pointer held without clicking.
  void Cancel(Pointer& pointer);
  // Changes whether the button is held, and its look with it.
  void Hold(Button& button, bool held);

  std::vector<Canvas*> canvases_;
  std::vector<Pointer> pointers_;
  std::vector<Ref<Button>> springing_;
};

}  // namespace platform
