// ExpectVecNear: a point or direction within a tolerance of the expected one, reported at the
// caller's line with both vectors in full.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <source_location>

#include "platform/math.h"

namespace testing_support {

inline void ExpectVecNear(const platform::Vec3& actual, const platform::Vec3& expected, float tolerance = 1e-4f,
                          const std::source_location where = std::source_location::current()) {
  const bool near = std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
                    std::abs(actual.z - expected.z) <= tolerance;
  if (near) return;
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance << " of ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace testing_support
