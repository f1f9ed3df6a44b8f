// How the state line writes its numbers and positions.
#pragma once

#include <cmath>

#include "app/state/json_out.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace app {

// Three decimals are plenty for a reader and keep the line short.
inline double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

inline void WritePosition(const platform::Vec3& p, JsonOut& out) {
  out.BeginObject();
  out.Member("x", Rounded(p.x));
  out.Member("y", Rounded(p.y));
  out.Member("z", Rounded(p.z));
  out.EndObject();
}

inline void WritePositionOrNull(const platform::GameObject* object, JsonOut& out) {
  if (object)
    WritePosition(object->transform.position(), out);
  else
    out.Null();
}

}  // namespace app
