// The kinds of tween: for each, the values it moves, where it reads their start and how it
// sets them. Tweens of a transform are linked to the transform's object.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween_path.h"
#include "engine/tween_state.h"
#include "platform/scene.h"

namespace platform {

// The space in which a tween both reads its start and writes its values; mixing the two would make
// the target jump under a moved parent.
enum class TweenSpace { World, Local };

class MoveTween : public TweenState {
public:
  MoveTween(Transform& target, const Vec3& end, float duration, TweenSpace space);

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;

  // Not owned: the constructor links the transform's object, so that the tween stops once that
  // object is gone.
  Transform& target_;
  Vec3 start_{0};
  Vec3 end_;
  TweenSpace space_;
};

class RotateTween : public TweenState {
public:
  RotateTween(Transform& target, const Vec3& endEuler, float duration, RotateMode mode, TweenSpace space);

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;
  void Set(const Quat& rotation);

  Transform& target_;
  Vec3 endEuler_;
  RotateMode mode_;
  TweenSpace space_;
  // Both start fields describe the same rotation: RotateMode::Fast interpolates this one, the
  // other modes the angles below.
  Quat startRotation_ = kIdentity;
  Vec3 startEuler_{0};
};

// Works on the local scale only, so it needs no TweenSpace.
class ScaleTween : public TweenState {
public:
  ScaleTween(Transform& target, const Vec3& end, float duration);

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;

  Transform& target_;
  Vec3 start_{1};
  Vec3 end_;
};

class JumpTween : public TweenState {
public:
  JumpTween(Transform& target, const Vec3& end, float jumpPower, int numJumps, float duration);

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;

  Transform& target_;
  Vec3 start_{0};
  Vec3 end_;
  // Peak height of each jump along world y, measured from the straight line between start and end.
  float jumpPower_;
  // At least 1, since zero hops would leave the motion flat.
  int numJumps_;
};

class PathTween : public TweenState {
public:
  PathTween(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type, int resolution, bool closed);
  void SetLookAt(float lookAhead, const Vec3& forward);
  PathTween* AsPath() final { return this; }

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;
  void Orient(float fraction);

  Transform& target_;
  // Without the starting point, which Begin puts in front.
  std::vector<Vec3> waypoints_;
  PathType type_;
  int resolution_;
  bool closed_;
  // Apply and Finish read it unchecked, relying on TweenState to call Begin first.
  std::optional<TweenPath> path_;  // built at the start, from the object's position then
  bool lookAt_ = false;
  // A fraction of the path's length, read only once lookAt_ is set.
  float lookAhead_ = 0;
  Quat forwardCorrection_ = kIdentity;  // turns the object's chosen forward axis onto +z
};

class FloatTween : public TweenState {
public:
  FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

private:
  void Begin() override;
  void Apply(float p) override;
  void Finish() override;

  // Called once, in Begin. Both functions must be callable, and what they capture must live as
  // long as the tween runs.
  std::function<float()> getter_;
  std::function<void(float)> setter_;
  float start_ = 0;
  float end_;
};

}  // namespace platform
