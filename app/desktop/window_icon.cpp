/*
 * Rasterises the badge into RGBA bytes from signed distances, so a small icon is drawn at its own
 * size rather than scaled down. DrawWindowIcon maps each pixel's centre into the badge's square,
 * Badge layers the shapes there from back to front, and Byte rounds the results. The shape
 * functions give a distance that is negative inside the shape; Cover turns it into an edge one
 * pixel wide, which is why the pixel's size is passed all the way down.
 */
#include "app/desktop/window_icon.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

struct Rgb {
  float r, g, b;
};

constexpr Rgb kOrange{1.0f, 0.54f, 0.24f};
constexpr Rgb kSkin{0.98f, 0.82f, 0.66f};
constexpr Rgb kCap{0.18f, 0.44f, 0.89f};
constexpr Rgb kDark{0.1f, 0.12f, 0.16f};
constexpr Rgb kOutline{0.04f, 0.1f, 0.16f};
constexpr Rgb kWhite{1, 1, 1};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Full cover from half a pixel inside the edge, none from half a pixel outside, linear between: at
// size 32 a pixel is 0.0625 units, so a distance of 0.015625 gives 0.25.
float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }
float Circle(float x, float y, float r) { return std::hypot(x, y) - r; }
// halfW and halfH include the rounding: the box is shrunk by r and the distance then grown by r.
float RoundBox(float x, float y, float halfW, float halfH, float r) {
  const float qx = std::abs(x) - halfW + r;
  const float qy = std::abs(y) - halfH + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// One point of the badge in its own units ([-1, 1], y up): its colour and coverage.
void Badge(float x, float y, float pixel, Rgb& rgb, float& alpha) {
  const float badge = Circle(x, y, 0.86f);
  rgb = kOrange;
  const float fx = x;
  const float fy = y + 0.06f;
  rgb = Mix(rgb, kOutline, Cover(Circle(fx, fy, 0.62f), pixel));
  rgb = Mix(rgb, kSkin, Cover(Circle(fx, fy, 0.54f), pixel));
  // The max intersects the disc with everything above fy = 0.12; the min below joins the brim to
  // that dome.
  const float crown = std::max(Circle(fx, fy - 0.02f, 0.58f), 0.12f - fy);
  const float cap = std::min(crown, RoundBox(fx - 0.36f, fy - 0.12f, 0.36f, 0.07f, 0.06f));
  rgb = Mix(rgb, kOutline, Cover(cap - 0.06f, pixel));
  rgb = Mix(rgb, kCap, Cover(cap, pixel));
  for (const float side : {-1.0f, 1.0f})
    rgb = Mix(rgb, kDark, Cover(Circle(fx - 0.2f * side, fy + 0.1f, 0.07f), pixel));
  // The absolute value makes a ring 0.08 thick at radius 0.24, and the max keeps only its part
  // below fy = -0.24.
  const float smile = std::max(std::abs(Circle(fx, fy + 0.12f, 0.24f)) - 0.04f, fy + 0.24f);
  rgb = Mix(rgb, kDark, Cover(smile, pixel));
  rgb = Mix(rgb, kWhite, 0.8f * Cover(RoundBox(fx + 0.1f, fy - 0.38f, 0.14f, 0.05f, 0.04f), pixel));
  // A dark ring around the badge, as every drawn icon has.
  rgb = Mix(kOutline, rgb, Cover(badge, pixel));
  alpha = Cover(badge - 0.1f, pixel);
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

std::vector<std::uint8_t> DrawWindowIcon(int size) {
  size = std::clamp(size, 16, 256);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const float pixel = 2.0f / static_cast<float>(size);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Sampled at pixel centres: at size 16, column 0 gives x = -0.9375, and row 0 gives y =
      // 0.9375 because rows run down while y runs up.
      const float x = (static_cast<float>(column) + 0.5f) * pixel - 1;
      const float y = 1 - (static_cast<float>(row) + 0.5f) * pixel;
      Rgb rgb;
      float alpha;
      Badge(x, y, pixel, rgb, alpha);
      std::uint8_t* out =
          &pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column)) *
                  4];
      out[0] = Byte(rgb.r);
      out[1] = Byte(rgb.g);
      out[2] = Byte(rgb.b);
      out[3] = Byte(alpha);
    }
  }
  return pixels;
}

}  // namespace app
