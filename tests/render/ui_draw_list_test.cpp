/*
 * Draws two frames into one UiDrawList, clearing it in between, and compares the second with the
 * same texts drawn into a new list, so that anything wrongly carried past Clear shows up as a
 * difference. Both lists use the same font atlas, and the first frame is coins and label in every
 * case. Vertices and indices must both match, in order.
 */
#include "render/ui_draw_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Rect;
using platform::Text;

struct DrawnText {
  std::string markup;
  render::TextStyle style;
  Rect box;
};

// Compares floats exactly, since equal input should take equal arithmetic in both lists. Only
// position, uv and color are looked at.
bool SameVertices(const std::vector<render::UiVertex>& a, const std::vector<render::UiVertex>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].uv != b[i].uv || a[i].color != b[i].color) return false;
  return true;
}

// A list kept from frame to frame draws each frame's texts as a list new to them would.
TEST(UiDrawListTextTest, AKeptListDrawsEachFrameAsANewOne) {
  std::string error;
  const std::unique_ptr<render::FontAtlas> font = render::FontAtlas::LoadGameFont(error);
  ASSERT_NE(font, nullptr) << error;
  const render::TextStyle style{32, {1, 1, 1, 1}, Text::Alignment::MiddleCenter};
  const Rect box{{100, 100}, {400, 160}};
  const DrawnText coins{"120", style, box};
  const DrawnText label{"Upgrade", style, {{100, 200}, {400, 260}}};
  // Each copy changes one field of style, so a failing case points to that field.
  render::TextStyle red = style;
  red.color = {1, 0, 0, 1};
  render::TextStyle larger = style;
  larger.pixelSize = 40;
  render::TextStyle left = style;
  left.alignment = Text::Alignment::MiddleLeft;
  const struct {
    const char* name;
    std::vector<DrawnText> second;
  } cases[] = {
      {"the same texts", {coins, label}},
      {"another number", {{"121", style, box}, label}},
      {"moved", {{"120", style, {{110, 100}, {410, 160}}}, label}},
      {"recoloured", {{"120", red, box}, label}},
      {"larger", {{"120", larger, box}, label}},
      {"aligned otherwise", {{"120", left, box}, label}},
      {"in the other order", {label, coins}},
      {"one twice", {coins, coins, label}},
      {"one gone", {label}},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so that one case's texts are not part of the next one's history.
    render::UiDrawList kept(font.get());
    for (const DrawnText& text : {coins, label}) kept.AddText(text.markup, text.style, text.box);
    kept.Clear();
    render::UiDrawList fresh(font.get());
    for (const DrawnText& text : c.second) {
      kept.AddText(text.markup, text.style, text.box);
      fresh.AddText(text.markup, text.style, text.box);
    }
    EXPECT_TRUE(SameVertices(kept.vertices(), fresh.vertices())) << c.name;
    EXPECT_EQ(kept.indices(), fresh.indices()) << c.name;
  }
}

}  // namespace
