/*
 * Draws repeatable numbers from a 64-bit state; the order and number of draws are part of the
 * result, so an extra NextU32 shifts all that follow.
 */
#include "engine/random_source.h"

namespace platform {

void RandomSource::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  increment_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

std::uint32_t RandomSource::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask keeps the left shift at 0 when rot is 0; shifting by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float RandomSource::Range(float min, float max) {
  // Dividing by 2^32 - 1 makes both ends reachable.
  const double unit = static_cast<double>(NextU32()) / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span can exceed an int. With span 10, a draw of 2^31 scales to 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps the draw onto the span without the bias of a modulo.
  const std::uint64_t scaled = (static_cast<std::uint64_t>(NextU32()) * span) >> 32u;
  return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

}  // namespace platform
