// Color: red, green, blue and opacity, each in [0, 1], shared by the scene and the UI.
#pragma once

namespace platform {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace platform
