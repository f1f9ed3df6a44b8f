/*
 * Checks the drawn window icon by sampling single pixels at relative positions and testing their
 * colour against loose ranges, then checks the sizes accepted. The buffer is read as rows of four
 * bytes per pixel, red, green, blue and alpha.
 */
#include "app/desktop/window_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Pixel {
  std::uint8_t r, g, b, a;
};

// Both x and y are fractions of the side and must stay below 1, since 1 would give a column or row
// equal to the size. At size 32, (0.5, 0.885) becomes column 16, row 28, so the byte index is (28
// * 32 + 16) * 4 = 3648.
Pixel At(const std::vector<std::uint8_t>& pixels, int size, float x, float y) {
  const int column = static_cast<int>(x * static_cast<float>(size));
  const int row = static_cast<int>(y * static_cast<float>(size));
  const std::size_t i =
      (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// The badge reads as the cleaner at task-bar sizes: clear corners, a skin-coloured face under a
// blue cap on orange.
using app::DrawWindowIcon;

TEST(WindowIconTest, ShowsTheCleanersFaceInItsCapOnAnOrangeBadge) {
  for (const int size : {32, 64}) {
    const auto pixels = DrawWindowIcon(size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size * 4));
    const struct {
      const char* where;
      float x, y;
      bool (*looks)(Pixel);
    } cases[] = {
        {"corner: see-through", 0.02f, 0.02f, [](Pixel p) { return p.a == 0; }},
        {"cheek: skin", 0.3f, 0.6f, [](Pixel p) { return p.a == 255 && p.r > 200 && p.g > 170 && p.b > 130; }},
        {"crown: cap blue", 0.5f, 0.25f, [](Pixel p) { return p.b > 180 && p.r < 90; }},
        {"rim: orange", 0.5f, 0.885f, [](Pixel p) { return p.r > 220 && p.g > 100 && p.g < 170 && p.b < 90; }},
    };
    for (const auto& c : cases) {
      const Pixel p = At(pixels, size, c.x, c.y);
      EXPECT_TRUE(c.looks(p)) << size << " px, " << c.where << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b)
                              << "," << int(p.a);
    }
  }
}

// A size of 0 is raised to 16 and a huge one is cut to 256, which shows in the buffer's byte
// count.
TEST(WindowIconTest, SizeIsBroughtIntoRange) {
  EXPECT_EQ(DrawWindowIcon(0).size(), 16u * 16u * 4u);
  EXPECT_EQ(DrawWindowIcon(100000).size(), 256u * 256u * 4u);
}

}  // namespace
