// The colours the props of every map are painted in, shared so a wooden bench and a wooden
// crate of another map are the same wood.
#pragma once

#include "platform/color.h"

namespace content::palette {

inline constexpr platform::Color kWood{0.69f, 0.48f, 0.29f, 1};
inline constexpr platform::Color kDarkWood{0.45f, 0.3f, 0.18f, 1};
inline constexpr platform::Color kMetal{0.65f, 0.69f, 0.74f, 1};
inline constexpr platform::Color kWhite{0.97f, 0.97f, 0.95f, 1};
inline constexpr platform::Color kRed{0.94f, 0.32f, 0.31f, 1};
inline constexpr platform::Color kYellow{1.0f, 0.8f, 0.25f, 1};
inline constexpr platform::Color kBlue{0.3f, 0.55f, 0.9f, 1};

}  // namespace content::palette
