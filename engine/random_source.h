// RandomSource: the seeded generator behind platform::Random (PCG32), the same on every
// platform so that a seed replays a run exactly.
#pragma once

#include <cstdint>

namespace platform {

class RandomSource {
public:
  explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();
  // [min, max], both included.
  float Range(float min, float max);
  // [min, max), max excluded; min when max <= min.
  int Range(int min, int max);

private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace platform
