/*
 * Checks which icon a control shows. Controls are built on one canvas from a table of labels, and
 * each must have the expected number of "Icon" children and the expected shape. The same control
 * is then given a video icon, and must end with exactly that one whether it began with an icon or
 * without.
 */
#include "content/ui/ui_builders.h"

#include <gtest/gtest.h>

#include "platform/scene.h"
#include "tests/support/harness.h"

namespace {

using Shape = platform::Image::Shape;

// Counts direct children only; each name comparison adds 1 or 0.
int IconsOn(const platform::GameObject& control) {
  int icons = 0;
  for (std::size_t i = 0; i < control.transform.childCount(); ++i)
    icons += control.transform.GetChild(i).gameObject.name == "Icon";
  return icons;
}

// Every control built from a common label carries that action's sign; a control given its own
// icon afterwards (the video to watch) shows that one alone, not two side by side.
TEST(ControlIconTest, ALabelBringsItsIconAndAnIconGivenLaterReplacesIt) {
  testing_support::Harness h;
  platform::GameObject& canvas = h.Make("Canvas", [](platform::GameObject& o) {
    o.AddComponent<platform::RectTransform>();
    o.AddComponent<platform::Canvas>();
  });
  const struct {
    const char* label;
    int icons;
    Shape shape;
  } cases[] = {{"BUY", 1, Shape::Coin},          {"TAKE", 1, Shape::Coin}, {"NEXT", 1, Shape::Arrow},
               {"RESUME", 1, Shape::Play},       {"ON", 1, Shape::Check},  {"OFF", 1, Shape::Cross},
               {"CONTINUE", 0, Shape::Rectangle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::GameObject& control = content::AddControl(
        canvas, {.name = c.label, .size = {240, 90}, .color = {0, 0.5f, 0, 1}, .label = c.label, .onTap = [] {}});
    ASSERT_EQ(IconsOn(control), c.icons);
    // "CONTINUE" has no icon to look up, so the Rectangle in its row is a filler that is not
    // compared.
    if (c.icons) {
      EXPECT_EQ(control.transform.Find("Icon")->gameObject.GetComponent<platform::Image>()->shape, c.shape);
    }
    content::AddLeadingIcon(control, {240, 90}, Shape::Video, content::kVideoIconColor);
    EXPECT_EQ(IconsOn(control), 1);
    EXPECT_EQ(control.transform.Find("Icon")->gameObject.GetComponent<platform::Image>()->shape, Shape::Video);
  }
}

}  // namespace
