/*
 * Supplies the part of each tween that differs by kind, while TweenState keeps the clock and
 * decides when to call it. Begin runs once, after the delay, and reads the start values from the
 * target as it is then, not as it was when the tween was made. Apply then sets the values for each
 * eased progress, and Finish sets the end values in place of a last Apply. The constructors of
 * transform tweens link the target's object, which ties the tween to that object's life.
 */
#include "engine/tween_kinds.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Written so that p = 1 gives exactly b.
template <class T>
T Mix(const T& a, const T& b, float p) {
  // Progress outside [0, 1] extrapolates, which the Back eases rely on: from 0 to 10, p = 1.1
  // gives 11.
  return a * (1 - p) + b * p;
}

}  // namespace

MoveTween::MoveTween(Transform& target, const Vec3& end, float duration, TweenSpace space)
    : TweenState(duration), target_(target), end_(end), space_(space) {
  LinkTo(target.gameObject);
}

void MoveTween::Begin() { start_ = space_ == TweenSpace::World ? target_.position() : target_.localPosition(); }

void MoveTween::Apply(float p) {
  const Vec3 position = Mix(start_, end_, p);
  space_ == TweenSpace::World ? target_.SetPosition(position) : target_.SetLocalPosition(position);
}

void MoveTween::Finish() { Apply(1); }

RotateTween::RotateTween(Transform& target, const Vec3& endEuler, float duration, RotateMode mode, TweenSpace space)
    : TweenState(duration), target_(target), endEuler_(endEuler), mode_(mode), space_(space) {
  LinkTo(target.gameObject);
}

void RotateTween::Begin() {
  startRotation_ = space_ == TweenSpace::World ? target_.rotation() : target_.localRotation();
  startEuler_ = EulerAngles(startRotation_);
}

void RotateTween::Apply(float p) {
  if (mode_ == RotateMode::Fast) {
    // Slerp takes the shorter way round, while the branch below mixes the angles themselves. From
    // zero to three quarters of a turn about one axis, this branch goes a quarter turn backwards
    // and the other goes the full three quarters forwards.
    Set(glm::slerp(startRotation_, Euler(endEuler_), p));
  } else {
    Set(Euler(Mix(startEuler_, endEuler_, p)));
  }
}

void RotateTween::Finish() { Set(Euler(endEuler_)); }

void RotateTween::Set(const Quat& rotation) {
  space_ == TweenSpace::World ? target_.SetRotation(rotation) : target_.SetLocalRotation(rotation);
}

ScaleTween::ScaleTween(Transform& target, const Vec3& end, float duration)
    : TweenState(duration), target_(target), end_(end) {
  LinkTo(target.gameObject);
}

void ScaleTween::Begin() { start_ = target_.localScale(); }

void ScaleTween::Apply(float p) { target_.SetLocalScale(Mix(start_, end_, p)); }

void ScaleTween::Finish() { Apply(1); }

JumpTween::JumpTween(Transform& target, const Vec3& end, float jumpPower, int numJumps, float duration)
    : TweenState(duration), target_(target), end_(end), jumpPower_(jumpPower), numJumps_(std::max(numJumps, 1)) {
  LinkTo(target.gameObject);
}

void JumpTween::Begin() { start_ = target_.position(); }

void JumpTween::Apply(float p) {
  Vec3 position = Mix(start_, end_, p);
  // Each jump is a parabola that peaks at jumpPower halfway and lands on the straight line.
  const float hops = static_cast<float>(numJumps_) * p;
  // The fraction of the current hop. With 2 jumps, p = 0.25 gives f = 0.5 and a lift of exactly
  // jumpPower_; p = 0.5 gives f = 0, back on the line.
  const float f = hops - std::floor(hops);
  position.y += jumpPower_ * 4 * f * (1 - f);
  target_.SetPosition(position);
}

void JumpTween::Finish() { target_.SetPosition(end_); }

PathTween::PathTween(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type, int resolution,
                     bool closed)
    : TweenState(duration),
      target_(target),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution),
      closed_(closed) {
  LinkTo(target.gameObject);
}

void PathTween::SetLookAt(float lookAhead, const Vec3& forward) {
  lookAt_ = true;
  // The lower bound keeps the two points that Orient compares apart; the upper bound is the whole
  // path.
  lookAhead_ = std::clamp(lookAhead, 1e-4f, 1.0f);
  forwardCorrection_ = glm::inverse(LookRotation(forward));
}

void PathTween::Begin() {
  // The path starts where the object is now, so the first Apply does not make it jump.
  std::vector<Vec3> points{target_.position()};
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  path_.emplace(points, type_, resolution_, closed_);
}

void PathTween::Apply(float p) {
  target_.SetPosition(path_->PointAt(p));
  if (lookAt_) Orient(p);
}

void PathTween::Finish() { Apply(1); }

void PathTween::Orient(float fraction) {
  float from = fraction;
  float to = fraction + lookAhead_;
  // Near the end of an open path there is nothing left to look at: keep the final heading.
  if (!path_->closed() && to > 1) {
    // Slides the window back to fit: with a look-ahead of 0.1, a fraction of 0.95 compares the
    // points at 0.9 and 1.
    from = 1 - lookAhead_;
    to = 1;
  }
  const Vec3 direction = path_->PointAt(to) - path_->PointAt(from);
  // Points that coincide give no heading, so the last rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  target_.SetRotation(LookRotation(direction) * forwardCorrection_);
}

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
    : TweenState(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

void FloatTween::Begin() { start_ = getter_(); }

void FloatTween::Apply(float p) { setter_(Mix(start_, end_, p)); }

void FloatTween::Finish() { setter_(end_); }

}  // namespace platform
