/*
 * Routes presses to buttons or the joystick, using a draw order rebuilt from the live object trees
 * for each query. Enabled canvases register themselves; their graphics are collected back to
 * front, and hit testing reads that list from its end so that the topmost graphic wins.
 * PointerDown records what a finger took hold of, PointerMove updates the hold, and PointerUp lets
 * go and may click. Scripted taps go through the same calls, so covers and disabled controls
 * affect them just as they affect a finger.
 */
#include "engine/ui_system.h"

#include <algorithm>

#include "engine/ui_layout.h"
#include "engine/world.h"
#include "platform/joystick.h"

namespace platform {
namespace {

// A Canvas below another one that is switched on starts a tree of its own.
bool StartsOwnTree(const GameObject& object) {
  const auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->enabled();
}

// Adds an object's own graphics before those of its children, so children are drawn over their
// parents. An inactive object cuts off its whole subtree, which is why testing activeSelf at each
// step is enough.
void CollectGraphics(GameObject& object, Canvas& canvas, bool isRoot, std::vector<UiSystem::DrawItem>& out) {
  // A nested canvas that is switched on is left out here, because it is registered itself and is
  // placed by its own sorting order. The root is exempt, or each tree would stop at its own
  // canvas.
  if (!object.activeSelf() || (!isRoot && StartsOwnTree(object))) return;
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->enabled()) out.push_back({&canvas, graphic});
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectGraphics(object.transform.GetChild(i).gameObject, canvas, false, out);
}

// The button a tap on the graphic goes to: the nearest one switched on at or above it,
// within the graphic's own canvas tree.
Button* ButtonFor(const Graphic& graphic) {
  for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
    // A disabled button is passed over in favour of one further up, but one that is merely not
    // interactable is returned, so it still absorbs the press.
    for (Button* button : t->gameObject.GetComponents<Button>())
      if (button->enabled()) return button;
    // Tested after the buttons, so that a button on the canvas object itself still counts.
    if (StartsOwnTree(t->gameObject)) break;
  }
  return nullptr;
}

}  // namespace

void UiSystem::AddCanvas(Canvas& canvas) {
  // A canvas listed twice would have its graphics drawn and tested twice.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

// Does nothing for a canvas that is not listed, which matters because Canvas calls it on disabling
// and again on destruction.
void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> ordered = canvases_;
  // Stable, so canvases with equal sorting order keep the order in which they were added, the
  // later one on top.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return ordered;
}

std::vector<UiSystem::DrawItem> UiSystem::DrawOrder() const {
  std::vector<DrawItem> items;
  for (Canvas* canvas : CanvasesInDrawOrder()) CollectGraphics(canvas->gameObject(), *canvas, true, items);
  return items;
}

Graphic* UiSystem::HitTest(Vec2 screenPoint) const { return HitTest(screenPoint, DrawOrder()); }

Graphic* UiSystem::HitTest(Vec2 screenPoint, const std::vector<DrawItem>& items) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Skipped graphics let the tap through to whatever lies behind them.
    if (!it->canvas->tapDetection || !it->graphic->raycastTarget) continue;
    // Converted for each item, because every canvas can have its own scale.
    if (it->graphic->WorldRect().Contains(it->canvas->ScreenToCanvas(screenPoint))) return it->graphic;
  }
  return nullptr;
}

Button* UiSystem::ButtonAt(Vec2 screenPoint) const {
  const Graphic* hit = HitTest(screenPoint);
  return hit ? ButtonFor(*hit) : nullptr;
}

std::vector<UiSystem::Pointer>::iterator UiSystem::FindPointer(int pointerId) {
  return std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == pointerId; });
}

void UiSystem::Hold(Button& button, bool held) {
  if (button.SetPressed(held)) springing_.emplace_back(&button);
}

void UiSystem::OnFrame(float) {
  if (springing_.empty()) return;
  const float seconds = World::Current().unscaledDeltaTime();
  // The predicate also does the work: it advances each spring by one step and drops the entry when
  // Spring returns false or the button is gone.
  std::erase_if(springing_, [seconds](const Ref<Button>& button) { return !button || !button->Spring(seconds); });
}

// Leaves the pointer in the list; the caller erases it afterwards.
void UiSystem::Cancel(Pointer& pointer) {
  if (Button* button = pointer.button.get()) Hold(*button, false);
  if (pointer.joystick) World::Current().joystick().Release();
}

void UiSystem::PointerDown(Vec2 screenPoint, int pointerId) {
  // A second press without a release (a lost event) ends the first one.
  if (auto it = FindPointer(pointerId); it != pointers_.end()) {
    Cancel(*it);
    pointers_.erase(it);
  }
  // A press between a scene's build and its first frame lands on a picture of the scene before,
  // and what the new scene's controls call may not be set up yet: it presses nothing.
  if (World::Current().sceneStarting()) return;
  Pointer pointer{pointerId, nullptr, false};
  if (const Graphic* hit = HitTest(screenPoint)) {
    Button* button = ButtonFor(*hit);
    // A press on any graphic, even without a usable button, is recorded but never reaches the
    // joystick.
    if (button && button->interactable) {
      Hold(*button, true);
      pointer.button = button;
    }
  } else if (std::none_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.joystick; })) {
    World::Current().joystick().Press(screenPoint);
    pointer.joystick = true;
  }
  pointers_.push_back(std::move(pointer));
}

void UiSystem::PointerMove(Vec2 screenPoint, int pointerId) {
  auto it = FindPointer(pointerId);
  if (it == pointers_.end()) return;
  if (it->joystick) World::Current().joystick().Drag(screenPoint);
  // Sliding off the button releases it and sliding back presses it again; the pointer never moves
  // on to another button.
  if (Button* button = it->button.get()) Hold(*button, ButtonAt(screenPoint) == button);
}

bool UiSystem::PointerUp(Vec2 screenPoint, int pointerId) {
  auto it = FindPointer(pointerId);
  if (it == pointers_.end()) return false;
  // Taken out of the list before any listener runs, because a listener may press or release
  // pointers itself and invalidate the iterator.
  const Pointer pointer = std::move(*it);
  pointers_.erase(it);
  if (pointer.joystick) World::Current().joystick().Release();
  Button* button = pointer.button.get();
  if (!button) return false;
  // Released before the checks below, so a refused click cannot leave the button held.
  Hold(*button, false);
  // Checked again because the button may have been disabled, moved or covered since the press.
  if (!button->interactable || !button->isActiveAndEnabled() || ButtonAt(screenPoint) != button) return false;
  // A listener may change the list or switch the button off; run the ones wired at the click.
  const auto listeners = button->onClick;
  for (const auto& listener : listeners)
    if (listener) listener();
  // Also true when no listener is wired. The button is not touched after the listeners, as one of
  // them may destroy it.
  return true;
}

std::optional<Vec2> UiSystem::ScreenCentre(const std::string& name) const {
  GameObject* object = SceneManager::Find(name);
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  Canvas* canvas = CanvasAbove(*object);
  if (!canvas || std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) return std::nullopt;
  return canvas->CanvasToScreen(FrameOf(*object).WorldRect().center());
}

UiSystem::TapResult UiSystem::TapObject(const std::string& name) {
  // Filled in step by step, so an early return shows how far the tap got.
  TapResult result;
  const std::optional<Vec2> centre = ScreenCentre(name);
  if (!centre) return result;
  result.found = true;
  const Vec2 point = *centre;
  // A finger cannot reach what has slid off the screen.
  if (!OnScreen(point)) return result;
  // Looked up before the tap, since a listener may change what lies at this point.
  if (const Graphic* hit = HitTest(point)) {
    result.hit = true;
    result.hitName = hit->gameObject().name;
  }
  PointerDown(point, kScriptPointer);
  result.clicked = PointerUp(point, kScriptPointer);
  return result;
}

bool UiSystem::OnScreen(Vec2 point) {
  const World& world = World::Current();
  // The far edges are excluded: on a screen 1080 wide, x = 1079.5 is inside and x = 1080 is not.
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(world.screenWidth()) &&
         point.y < static_cast<float>(world.screenHeight());
}

std::vector<std::string> UiSystem::ReachableButtons() const {
  std::vector<std::string> names;
  // One list serves every test below, instead of a new walk through the trees for each button.
  const auto items = DrawOrder();
  for (const DrawItem& item : items) {
    const Button* button = item.graphic->gameObject().GetComponent<Button>();
    // Counting a button only at its target graphic lists it once, even when its object carries
    // several graphics.
    if (!button || !button->enabled() || !button->interactable || button->target() != item.graphic) continue;
    const Vec2 point = item.canvas->CanvasToScreen(FrameOf(button->gameObject()).WorldRect().center());
    if (!OnScreen(point)) continue;
    const Graphic* hit = HitTest(point, items);
    // Compares buttons, not graphics, so a label on top of the button does not count as a cover.
    if (hit && ButtonFor(*hit) == button) names.push_back(button->gameObject().name);
  }
  return names;
}

}  // namespace platform
