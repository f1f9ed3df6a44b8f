// Tweens: positions, rotations, scales, jumps, paths and plain float values moved over time,
// with eases, delays, completion callbacks and kills.
//
//   Tweens::Move(transform(), center, 0.5f);
//   Tweens::Scale(transform(), 0.0f, 0.5f).OnComplete([this] { gameObject().SetActive(false); });
//   myTween = Tweens::Path(transform(), pathPoints, speed, PathType::CatmullRom, PathMode::Full3D, 10)
//                 .SetEase(Ease::InOutSine)
//                 .SetLookAt(0.01f, Vec3(0, 0, 1))
//                 .OnComplete([this] { Clean(); });
//   myTween.Kill();
//
// Timing: a tween takes its start values when it starts (its first update after its delay), not
// when it is made. Tweens advance once a frame, after the timed routines, by the frame's game time
// (the time scale applies). A tween made earlier in the frame advances by that frame's whole time;
// one made while tweens advance (in a completion callback) advances from the next frame on. At its
// end a tween sets the exact end value, then runs its completion callback once; a tween of
// duration 0 ends at its first update.
//
// Life: a tween of a transform, or one linked with SetTarget, ends silently (no callback) when its
// object is destroyed; it keeps running while the object is inactive. Killing tweens or making new
// ones from inside any callback is safe.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace platform {

class GameObject;
class Transform;
class TweenState;

// The standard (Penner) easing curves; the Back curves overshoot, OutBounce bounces at the end.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  InExpo,
  OutExpo,
};

// The ease of every tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

enum class RotateMode {
  Fast,           // the shortest way to the end rotation (never more than 180 degrees)
  FastBeyond360,  // the whole angle, each Euler angle from its start value: (0, 720, 0) is two turns
};

enum class PathType { Linear, CatmullRom };
enum class PathMode { Full3D };

// A weak handle to a tween: it reads as empty once the tween has ended or been killed, and
// every call on an empty handle does nothing. Settings chain: Tweens::Move(...).SetEase(...).
class Tween {
public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  // Waits this many game seconds before starting; no effect once the tween has started.
  Tween& SetDelay(float seconds);
  // Replaces the completion callback.
  Tween& OnComplete(std::function<void()> callback);
  // Path tweens only: turns the object so that its own `forward` axis points at the spot
  // lookAhead (a fraction of the whole path) further on; (0, 0, -1) makes it drive backwards.
  Tween& SetLookAt(float lookAhead, const Vec3& forward = Vec3(0, 0, 1));
  // Ends the tween silently when the object is destroyed (transform tweens already are linked).
  Tween& SetTarget(GameObject& object);
  // With complete, the tween first jumps to its end and runs its completion callback.
  void Kill(bool complete = false);

  bool IsActive() const;
  // Active and past its delay, so moving its value.
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }

private:
  std::shared_ptr<TweenState> Live() const;
  std::weak_ptr<TweenState> state_;
};

// The tween factories. Move, Jump and Path work in world space, LocalMove in the parent's space,
// Scale on the local scale.
class Tweens {
public:
  static Tween Move(Transform& target, const Vec3& end, float duration);
  static Tween LocalMove(Transform& target, const Vec3& end, float duration);
  static Tween Rotate(Transform& target, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& target, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& target, const Vec3& end, float duration);
  static Tween Scale(Transform& target, float end, float duration);
  // Moves to end (with the ease) while the height gets numJumps arcs of jumpPower on top.
  static Tween Jump(Transform& target, const Vec3& end, float jumpPower, int numJumps, float duration);
  // From the object's position at the start through every waypoint in order, at a constant
  // speed along the path; resolution is the number of segments per span of a curved path, and a
  // closed path returns to the start.
  static Tween Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                    PathMode mode = PathMode::Full3D, int resolution = 10, bool closed = false);
  // A float value read through getter at the start and written through setter each frame.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

  // Silently ends the tweens of this transform or linked to this object (not its children's).
  static void KillTweensOf(Transform& target);
  static void KillTweensOf(GameObject& target);
  static void KillAll();
};

}  // namespace platform
