// Vector and quaternion types shared by the engine and the game (GLM), with the
// conventions of the game: y is up, yaw 0 faces +z and yaw 90 degrees faces +x.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
// Euler angles in degrees, each in [0, 360), that give back the rotation.
Vec3 EulerAngles(const Quat& rotation);
// Rotation whose +z axis points along forward, with +y as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Normalised linear interpolation, taking the short way round; t is clamped to [0, 1].
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat AngleAxis(float degrees, const Vec3& axis);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// A step from current toward target of at most maxDistance, landing on target when it is closer.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

inline const Quat kIdentity{1, 0, 0, 0};

}  // namespace platform
