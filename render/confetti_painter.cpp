#include "render/confetti_painter.h"

#include <cmath>
#include <cstdint>

namespace render {
namespace {

constexpr float kTurn = 6.2831853f;
constexpr platform::Color kColours[] = {{1, 0.78f, 0.24f, 1},
                                        {0.94f, 0.32f, 0.31f, 1},
                                        {0.18f, 0.44f, 0.89f, 1},
                                        {0.2f, 0.75f, 0.42f, 1},
                                        {1, 0.54f, 0.24f, 1},
                                        {0.8f, 0.4f, 0.9f, 1},
                                        {1, 1, 1, 1}};

// A fixed value in [0, 1) for each piece and purpose, so the shower is the same every time.
float Seeded(int piece, int purpose) {
  std::uint32_t z = static_cast<std::uint32_t>(piece) * 0x9E3779B9u + static_cast<std::uint32_t>(purpose) * 0x85EBCA6Bu;
  z = (z ^ (z >> 16)) * 0x7FEB352Du;
  z = (z ^ (z >> 15)) * 0x846CA68Bu;
  z ^= z >> 16;
  return static_cast<float>(z & 0xFFFFFF) / float(0x1000000);
}

}  // namespace

void PaintConfetti(const platform::Rect& box, float progress, float pixel, float alpha, UiDrawList& out) {
  if (progress <= 0 || progress >= 1 || box.width() <= 0 || box.height() <= 0) return;
  const float fall = box.height() + 60 * pixel;
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Pieces set off one after another in the first third, and fall at speeds of their own.
    const float start = Seeded(i, 0) * 0.35f;
    const float t = (progress - start) / (1 - start);
    if (t <= 0) continue;
    const float speed = 1 + 0.5f * Seeded(i, 1);
    const float drop = t * speed * fall;
    const float sway = std::sin((t * (1.5f + 1.5f * Seeded(i, 2)) + Seeded(i, 3)) * kTurn) * 24 * pixel;
    const float x = box.min.x + Seeded(i, 4) * box.width() + sway;
    const float y = box.max.y + 20 * pixel - drop;
    if (y < box.min.y - 20 * pixel) continue;
    const float length = (18 + 12 * Seeded(i, 5)) * pixel;
    const float flutter = std::abs(std::cos((t * (3 + 3 * Seeded(i, 6)) + Seeded(i, 7)) * kTurn));
    const platform::Vec2 half(length * (0.2f + 0.8f * flutter) * 0.5f, length * 0.35f);
    platform::Color colour = kColours[i % (sizeof(kColours) / sizeof(kColours[0]))];
    // Fades out over the last fifth, so the shower ends softly.
    colour.a = alpha * std::min(1.0f, (1 - progress) * 5);
    out.AddRect({{x - half.x, y - half.y}, {x + half.x, y + half.y}}, colour);
  }
}

}  // namespace render
