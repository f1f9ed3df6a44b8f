/*
 * Exercises pointer input, hit testing, canvas scaling and layout of the UI system inside a
 * harness world. The tests build canvases, images and buttons in the harness's scene, send
 * presses, moves and releases in screen pixels, and compare the outcome with worked-out values.
 * Buttons made through the fixture append their name to one shared list of clicks, so a test sees
 * both which button was clicked and in what order. Points are mostly written in canvas units and
 * flipped to screen space just before they are sent. Tests about deferred work, such as
 * destruction, scene start, layout or the spring-back of a button, have to step the world before
 * they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_system.h"
#include "platform/joystick.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

using platform::Button;
using platform::Canvas;
using platform::CanvasFit;
using platform::GameObject;
using platform::Image;
using platform::Rect;
using platform::RectTransform;
using platform::Vec2;

namespace {

// A 1280 x 720 screen and canvases without a scaler, so canvas units are pixels; screen y runs
// down from the top, canvas y up from the bottom.
class UiTest : public ::testing::Test {
protected:
  platform::UiSystem& ui() { return h.world().ui(); }

  GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = h.scene().CreateObject(name);
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }
  // An image of the given size centred on a point of its parent, measured from the lower-left corner.
  GameObject& MakeImage(const std::string& name, GameObject& parent, Vec2 center, Vec2 size) {
    // Both anchors sit on the parent's lower-left corner, so sizeDelta is the full size and the
    // anchored position is an offset from that corner. The pivot is left at its default, and
    // callers rely on that being the middle: a 200 wide image at x 500 spans 400 to 600.
    GameObject& object = h.scene().CreateObject(name, &parent.transform);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vec2(0, 0);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(center);
    object.AddComponent<Image>();
    return object;
  }
  Button& MakeButton(const std::string& name, GameObject& parent, Vec2 center, Vec2 size) {
    auto& button = MakeImage(name, parent, center, size).AddComponent<Button>();
    // The name is captured by value because the handler runs long after this call has returned.
    button.onClick.push_back([this, name] { clicks.push_back(name); });
    return button;
  }
  // Flips y for a screen 720 pixels high, so canvas (700, 390) becomes screen (700, 330). It holds
  // only while the screen keeps that height and the canvas has no scaler; tests that change either
  // don't use it.
  static Vec2 ScreenAt(Vec2 canvasPoint) { return Vec2(canvasPoint.x, 720 - canvasPoint.y); }
  // Presses and releases finger 0 at one point. The result is that of the release, which is true
  // when a button was clicked.
  bool Tap(Vec2 canvasPoint) {
    ui().PointerDown(ScreenAt(canvasPoint), 0);
    return ui().PointerUp(ScreenAt(canvasPoint), 0);
  }

  testing_support::Harness h;
  std::vector<std::string> clicks;
};

TEST_F(UiTest, CoverOverAButtonTakesItsTapsWhileShownAndARaycastTarget) {
  GameObject& hud = MakeCanvas("HUD");
  MakeButton("Buy", hud, {640, 360}, {200, 100});
  GameObject& cover = MakeImage("Dissabled", hud, {640, 360}, {200, 100});

  // Both images have the same rectangle and parent; the one created later lies on top and is hit.
  EXPECT_EQ(&ui().HitTest(ScreenAt({640, 360}))->gameObject(), &cover);
  EXPECT_FALSE(Tap({640, 360}));
  EXPECT_TRUE(clicks.empty());

  // An image that is no raycast target is passed over, so the press reaches the button although
  // the cover is still drawn.
  cover.GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(Tap({640, 360}));
  cover.GetComponent<Image>()->raycastTarget = true;
  // The second way to uncover the button: the cover is a raycast target again but its object is
  // inactive. The tap at (700, 390) is off centre yet inside the button, which spans 540 to 740 by
  // 310 to 410.
  cover.SetActive(false);
  EXPECT_TRUE(Tap({700, 390}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Buy", "Buy"}));
}

TEST_F(UiTest, CanvasWithTapDetectionOffLetsTapsThroughToTheCanvasBelow) {
  GameObject& below = MakeCanvas("Below", 0);
  MakeButton("Back", below, {640, 360}, {1280, 720});
  GameObject& hud = MakeCanvas("HUD", 1);
  MakeButton("Buy", hud, {640, 360}, {200, 100});

  // The upper canvas is skipped as a whole, so the tap lands on the screen-wide button beneath it.
  // With detection back on, the same point belongs to the upper canvas again.
  hud.GetComponent<Canvas>()->tapDetection = false;
  EXPECT_TRUE(Tap({640, 360}));
  hud.GetComponent<Canvas>()->tapDetection = true;
  EXPECT_TRUE(Tap({640, 360}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Buy"}));
}

TEST_F(UiTest, HigherSortingOrderTakesTheTapWhateverTheCreationOrder) {
  // The canvas with the higher order is made first here, so a system that went by creation order
  // would report B for the first tap.
  GameObject& first = MakeCanvas("First", 5);
  MakeButton("A", first, {640, 360}, {400, 400});
  GameObject& second = MakeCanvas("Second", 2);
  MakeButton("B", second, {640, 360}, {400, 400});

  Tap({640, 360});
  // Changing the order on a live canvas must take effect by the next tap: 9 now beats 5.
  second.GetComponent<Canvas>()->sortingOrder = 9;
  Tap({640, 360});
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
  // The size is asserted first, as back() on an empty list is undefined. Draw order runs from
  // bottom to top, so the canvas that takes taps comes last.
  ASSERT_EQ(ui().CanvasesInDrawOrder().size(), 2u);
  EXPECT_EQ(ui().CanvasesInDrawOrder().back(), second.GetComponent<Canvas>());
}

TEST_F(UiTest, InactiveObjectsAndSwitchedOffCanvasesAreNotHit) {
  GameObject& hud = MakeCanvas("HUD");
  GameObject& panel = h.scene().CreateObject("Panel", &hud.transform);
  MakeButton("Buy", panel, {640, 360}, {200, 100});

  // The button's own active flag stays set; it is out of reach because its parent is off.
  panel.SetActive(false);
  EXPECT_EQ(ui().HitTest(ScreenAt({640, 360})), nullptr);
  panel.SetActive(true);
  // This disables the canvas component and leaves its object active, a separate route to the same
  // result.
  hud.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(ui().HitTest(ScreenAt({640, 360})), nullptr);
  hud.GetComponent<Canvas>()->SetEnabled(true);
  EXPECT_NE(ui().HitTest(ScreenAt({640, 360})), nullptr);
}

TEST_F(UiTest, ButtonShowsPressedWhileHeldOverItAndClicksOnlyWhenReleasedOverIt) {
  GameObject& hud = MakeCanvas("HUD");
  Button& buy = MakeButton("Buy", hud, {640, 360}, {200, 100});
  MakeButton("Other", hud, {100, 100}, {100, 100});

  // The same finger id, 3, runs through the whole gesture, since a press is tracked by finger.
  ui().PointerDown(ScreenAt({640, 360}), 3);
  EXPECT_TRUE(buy.pressed());
  ui().PointerMove(ScreenAt({100, 100}), 3);
  EXPECT_FALSE(buy.pressed());
  // Coming back over the button with the finger still down shows it pressed again; leaving it did
  // not end the hold.
  ui().PointerMove(ScreenAt({650, 370}), 3);
  EXPECT_TRUE(buy.pressed());
  // The release is over the other button, which never received the press, so neither of the two is
  // clicked.
  EXPECT_FALSE(ui().PointerUp(ScreenAt({100, 100}), 3));
  EXPECT_FALSE(buy.pressed());
  EXPECT_TRUE(clicks.empty());

  // A button that is not interactable yields no click, and the tap reports false.
  buy.interactable = false;
  EXPECT_FALSE(Tap({640, 360}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, ButtonShrinksWhileHeldAndSpringsBackPastItsSizeToExactlyItsOwnScale) {
  GameObject& hud = MakeCanvas("HUD");
  Button& buy = MakeButton("Buy", hud, {640, 360}, {200, 100});
  // A scale other than 1 shows that the button returns to its own scale and not to a fixed one.
  const platform::Vec3 own(1.5f, 1.5f, 1);
  buy.transform().SetLocalScale(own);

  ui().PointerDown(ScreenAt({640, 360}), 0);
  EXPECT_EQ(buy.transform().localScale(), own * Button::kPressedScale);
  // The move stays inside the button, so it must not disturb the held state or the scale.
  ui().PointerMove(ScreenAt({650, 360}), 0);
  ui().PointerUp(ScreenAt({640, 360}), 0);
  float largest = 0;
  // Thirty frames are enough for the spring to finish. The largest scale seen on the way is kept
  // because the overshoot is gone by the end.
  for (int frame = 0; frame < 30; ++frame) {
    h.Step();
    largest = std::max(largest, buy.transform().localScale().x);
  }
  EXPECT_GT(largest, own.x) << "overshoots on the way back";
  // Compared exactly: a spring that merely came close would let the scale drift over many presses.
  EXPECT_EQ(buy.transform().localScale(), own);

  // Pressed again part way back, it shrinks from its own scale, not from the one it was at.
  EXPECT_TRUE(Tap({640, 360}));
  // Three frames leave the spring unfinished. If the press took the current scale as its base, the
  // result would differ from own times kPressedScale.
  h.Step(3);
  ui().PointerDown(ScreenAt({640, 360}), 0);
  EXPECT_EQ(buy.transform().localScale(), own * Button::kPressedScale);
  // Switched off while held, it is back at its own scale at once.
  buy.gameObject().SetActive(false);
  // No step is taken before this check, so the scale has to be restored by the switching off
  // itself.
  EXPECT_EQ(buy.transform().localScale(), own);
}

TEST_F(UiTest, ButtonDestroyedWhileHeldIsForgotten) {
  GameObject& hud = MakeCanvas("HUD");
  Button& buy = MakeButton("Buy", hud, {640, 360}, {200, 100});
  ui().PointerDown(ScreenAt({640, 360}), 0);
  // Destruction waits for the frame, so the step is needed before the release. By then the button
  // that took the press is gone, and the release must neither click nor touch it.
  platform::Destroy(buy.gameObject());
  h.Step();
  EXPECT_FALSE(ui().PointerUp(ScreenAt({640, 360}), 0));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, ASceneTakesNoPressUntilItsFirstFrameHasStartedIt) {
  // The builder runs when the scene is loaded, not here, and fills the scene through the fixture's
  // helpers so that clicks are recorded as usual.
  platform::SceneManager::Register("UiPressable", [this](platform::Scene&) {
    MakeButton("Buy", MakeCanvas("HUD"), {640, 360}, {200, 100});
  });
  h.LoadScene("UiPressable");
  // The button exists already but the scene has not had a frame. Direct taps, taps by name and
  // presses on empty screen, which would otherwise take the joystick, are each refused.
  EXPECT_FALSE(Tap({640, 360}));
  EXPECT_FALSE(ui().TapObject("Buy").clicked);
  ui().PointerDown({100, 100}, 1);
  EXPECT_FALSE(h.world().joystick().held());
  EXPECT_TRUE(clicks.empty());

  // One frame starts the scene, and the same tap now clicks.
  h.Step();
  EXPECT_TRUE(Tap({640, 360}));
  EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
}

TEST_F(UiTest, PressOnNoGraphicTakesTheJoystickForThatFingerOnly) {
  GameObject& hud = MakeCanvas("HUD");
  MakeButton("Buy", hud, {640, 360}, {200, 100});
  auto& stick = h.world().joystick();
  // With a radius of 100 pixels, the 50 pixel drag below reads as 50 / 100 = 0.5.
  stick.knobRadius = 100;

  // A press that lands on a graphic belongs to that graphic and leaves the joystick free.
  ui().PointerDown(ScreenAt({640, 360}), 1);
  EXPECT_FALSE(stick.held());
  // These points are given directly in screen pixels. Nothing is drawn at (200, 500), so finger 2
  // takes the stick and its base is set there.
  ui().PointerDown({200, 500}, 2);
  ui().PointerMove({250, 500}, 2);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  // Finger 4 also presses empty screen, but the stick is taken. Its 100 pixel move up must change
  // neither the base nor the vertical reading.
  ui().PointerDown({900, 500}, 4);
  ui().PointerMove({900, 400}, 4);
  EXPECT_EQ(stick.basePosition(), Vec2(200, 500));
  EXPECT_EQ(stick.Vertical(), 0.0f);
  // Releasing the finger that holds the stick lets it go and returns the reading to zero.
  ui().PointerUp({250, 500}, 2);
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST_F(UiTest, TapObjectTapsTheCentreOfTheNamedObjectThroughHitTesting) {
  GameObject& hud = MakeCanvas("HUD");
  MakeButton("Range", hud, {300, 200}, {120, 60});
  GameObject& cover = MakeImage("Cover", hud, {300, 200}, {120, 60});
  // The cover has the same rectangle as the button and starts switched off, so the first tap gets
  // through.
  cover.SetActive(false);

  const auto clicked = ui().TapObject("Range");
  EXPECT_TRUE(clicked.found);
  EXPECT_TRUE(clicked.hit);
  EXPECT_EQ(clicked.hitName, "Range");
  EXPECT_TRUE(clicked.clicked);
  EXPECT_EQ(clicks, std::vector<std::string>{"Range"});

  // The object is still found by name, but the tap goes through normal hit testing and lands on
  // the cover, so nothing is clicked.
  cover.SetActive(true);
  const auto covered = ui().TapObject("Range");
  EXPECT_TRUE(covered.found);
  EXPECT_EQ(covered.hitName, "Cover");
  EXPECT_FALSE(covered.clicked);

  // With detection off for the canvas, nothing is hit at that point. A tap that hits nothing must
  // not leave the joystick held either.
  hud.GetComponent<Canvas>()->tapDetection = false;
  const auto blocked = ui().TapObject("Range");
  EXPECT_TRUE(blocked.found);
  EXPECT_FALSE(blocked.hit);
  EXPECT_FALSE(blocked.clicked);
  EXPECT_FALSE(h.world().joystick().held());

  EXPECT_FALSE(ui().TapObject("Nothing").found);
  // Under an inactive canvas the object counts as not found, which differs from found but not hit.
  hud.SetActive(false);
  EXPECT_FALSE(ui().TapObject("Range").found);
  // Of the five taps by name, just the first one clicked.
  EXPECT_EQ(clicks.size(), 1u);
}

// A screen size and match value with the scale factor expected from them; match 0 follows the
// width and 1 the height.
struct ScalerCase {
  int width;
  int height;
  float match;
  float scale;
};

TEST_F(UiTest, CanvasScalerBlendsWidthAndHeightRatiosInLogSpace) {
  GameObject& hud = MakeCanvas("HUD");
  auto& scaler = hud.AddComponent<CanvasFit>();
  const Canvas& canvas = *hud.GetComponent<Canvas>();
  // The ratios are taken against 1280 x 720. For 1080 x 2340 they are 1080 / 1280 = 0.84375 and
  // 2340 / 720 = 3.25; halfway in log space is the square root of their product, 1.65595, where a
  // plain average would give 2.046875.
  const std::vector<ScalerCase> cases = {
      {1280, 720, 0, 1},         {1280, 720, 1, 1},      {2560, 1440, 0, 2},
      {2560, 1440, 1, 2},        {1920, 1080, 0, 1.5f},  {1920, 1080, 1, 1.5f},
      {1080, 2340, 0, 0.84375f}, {1080, 2340, 1, 3.25f}, {1080, 2340, 0.5f, 1.65595f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    h.world().SetScreenSize(c.width, c.height);
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    // The canvas height in its own units times the scale must give back the screen height, for
    // example 720 x 3.25 = 2340.
    EXPECT_NEAR(canvas.rect().height() * c.scale, static_cast<float>(c.height), 1e-2f);
  }
}

TEST_F(UiTest, CornerAnchoredRectangleFollowsItsCornerAndScalesAboutItsPivot) {
  h.world().SetScreenSize(2560, 1080);
  GameObject& hud = MakeCanvas("HUD");
  // Matching the height gives a scale of 1080 / 720 = 1.5, so the canvas is 720 high and 2560 /
  // 1.5, about 1706.67, wide.
  hud.AddComponent<CanvasFit>().matchWidthOrHeight = 1;
  auto& canvasRect = hud.AddComponent<RectTransform>();
  const float width = 2560 / 1.5f;
  EXPECT_FLOAT_EQ(canvasRect.rect().height(), 720);

  GameObject& counter = h.scene().CreateObject("Counter", &hud.transform);
  auto& rect = counter.AddComponent<RectTransform>();
  // Anchors and pivot are all at the upper right, so the offset of -10 is the gap between the two
  // corners. The top edge lies at 720 - 10 = 710 and the bottom at 710 - 100 = 610.
  rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(1, 1);
  rect.sizeDelta = {200, 100};
  rect.SetAnchoredPosition({-10, -10});
  GameObject& label = h.scene().CreateObject("Label", &counter.transform);
  // The label is given no size of its own; the checks below expect it to cover its parent.
  label.AddComponent<platform::Text>();

  const Rect placed = rect.WorldRect();
  EXPECT_NEAR(placed.min.x, width - 210, 1e-3f);
  EXPECT_NEAR(placed.min.y, 610, 1e-3f);
  EXPECT_NEAR(placed.max.x, width - 10, 1e-3f);
  EXPECT_NEAR(placed.max.y, 710, 1e-3f);
  // In screen pixels the corner is 10 x 1.5 = 15 from the right and the top: x is 2560 - 15 =
  // 2545.
  const Vec2 corner = hud.GetComponent<Canvas>()->CanvasToScreen(placed.max);
  EXPECT_NEAR(corner.x, 2545, 1e-2f);
  EXPECT_NEAR(corner.y, 15, 1e-2f);

  // Halving the scale about the upper right pivot keeps that corner in place and pulls in the
  // other two edges: 200 x 100 becomes 100 x 50, so the left edge is at width - 110 and the bottom
  // at 660.
  counter.transform.SetLocalScale({0.5f, 0.5f, 1});
  const Rect scaled = label.GetComponent<platform::Text>()->WorldRect();
  EXPECT_NEAR(scaled.min.x, width - 110, 1e-3f);
  EXPECT_NEAR(scaled.min.y, 660, 1e-3f);
  EXPECT_NEAR(scaled.max.x, width - 10, 1e-3f);
  EXPECT_NEAR(scaled.max.y, 710, 1e-3f);
}

TEST_F(UiTest, LayoutRowPlacesActiveChildrenLeftToRight) {
  GameObject& hud = MakeCanvas("HUD");
  GameObject& row = MakeImage("Row", hud, {500, 300}, {200, 40});
  row.AddComponent<platform::LayoutRow>().spacing = 5;
  std::vector<GameObject*> segments;
  // The children all start at the same point; the layout has to spread them out.
  for (int i = 0; i < 3; ++i) segments.push_back(&MakeImage("Seg" + std::to_string(i), row, {0, 0}, {30, 20}));
  // The middle child is switched off and must leave no gap.
  segments[1]->SetActive(false);
  h.Step();

  const Rect first = segments[0]->GetComponent<RectTransform>()->WorldRect();
  const Rect third = segments[2]->GetComponent<RectTransform>()->WorldRect();
  // The row spans 400 to 600, so the first child fills 400 to 430. The third follows after the
  // spacing of 5, at 435 to 465, as if the second were not there. Vertically they are centred on
  // 300.
  EXPECT_FLOAT_EQ(first.min.x, 400);
  EXPECT_FLOAT_EQ(first.max.x, 430);
  EXPECT_FLOAT_EQ(first.min.y, 290);
  EXPECT_FLOAT_EQ(first.max.y, 310);
  EXPECT_FLOAT_EQ(third.min.x, 435);
  EXPECT_FLOAT_EQ(third.max.x, 465);
}

TEST_F(UiTest, FillAmountAndSliderValueStayInRange) {
  GameObject& hud = MakeCanvas("HUD");
  auto& fill = *MakeImage("Fill", hud, {100, 100}, {100, 10}).GetComponent<Image>();
  // Values below 0 and above 1 are clamped, and one in between is kept as given.
  for (auto [given, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
    fill.SetFillAmount(given);
    EXPECT_EQ(fill.fillAmount(), kept);
  }

  auto& slider = hud.AddComponent<platform::Slider>();
  // The slider writes its value as a share of the maximum into this image.
  slider.fillImage = &fill;
  slider.SetMaxValue(5);
  // 7 is above the maximum of 5, so the value is held at 5 and the image is full.
  slider.SetValue(7);
  EXPECT_EQ(slider.value(), 5);
  EXPECT_EQ(fill.fillAmount(), 1);
  slider.SetValue(-1);
  EXPECT_EQ(slider.value(), 0);
  slider.SetWholeNumbers(true);
  // With whole numbers on, 2.6 rounds to 3, and the fill is 3 / 5 = 0.6.
  slider.SetValue(2.6f);
  EXPECT_EQ(slider.value(), 3);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);
  // Lowering the maximum under the current value of 3 pulls the value down to 2 and refreshes the
  // fill.
  slider.SetMaxValue(2);
  EXPECT_EQ(slider.value(), 2);
  EXPECT_EQ(fill.fillAmount(), 1);
}

}  // namespace
