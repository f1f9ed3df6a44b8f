// The game's tween interface (platform/tween.h) on top of the world's TweenRunner.
#include <memory>
#include <utility>

#include "engine/tween_kinds.h"
#include "engine/tween_runner.h"
#include "engine/world.h"
#include "platform/tween.h"

namespace platform {
namespace {

// Builds the given kind of tween and hands it to the current world's runner, which owns it; the
// returned Tween only observes it.
template <class Kind, class... Args>
Tween Start(Args&&... args) {
  return World::Current().tweens().Add(std::make_shared<Kind>(std::forward<Args>(args)...));
}

}  // namespace

// Null both when the state is gone and when the tween has ended but still waits in the runner's
// list, so calls on a finished handle do nothing.
std::shared_ptr<TweenState> Tween::Live() const {
  auto state = state_.lock();
  return state && !state->ended() ? state : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = Live()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once the tween has started, since progress counts from the end of the delay: one
  // second into a two-second tween, a new delay of 0.5 would throw progress back from 0.5 to 0.25.
  if (auto state = Live(); state && !state->started()) state->delay = seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = Live()) state->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetLookAt(float lookAhead, const Vec3& forward) {
  if (auto state = Live())
    if (PathTween* path = state->AsPath()) path->SetLookAt(lookAhead, forward);
  return *this;
}

Tween& Tween::SetTarget(GameObject& object) {
  // Replaces any link made by the constructor: from here on the tween ends with this object, and
  // KillTweensOf finds it by this object.
  if (auto state = Live()) state->LinkTo(object);
  return *this;
}

void Tween::Kill(bool complete) {
  // Without complete, the values stay where the last frame left them and the completion callback
  // does not run.
  if (auto state = Live()) state->End(complete);
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  auto state = Live();
  // False while the delay is still running, when IsActive is already true.
  return state && state->started();
}

Tween Tweens::Move(Transform& target, const Vec3& end, float duration) {
  return Start<MoveTween>(target, end, duration, TweenSpace::World);
}

Tween Tweens::LocalMove(Transform& target, const Vec3& end, float duration) {
  return Start<MoveTween>(target, end, duration, TweenSpace::Local);
}

Tween Tweens::Rotate(Transform& target, const Vec3& endEuler, float duration, RotateMode mode) {
  return Start<RotateTween>(target, endEuler, duration, mode, TweenSpace::World);
}

Tween Tweens::LocalRotate(Transform& target, const Vec3& endEuler, float duration, RotateMode mode) {
  return Start<RotateTween>(target, endEuler, duration, mode, TweenSpace::Local);
}

Tween Tweens::Scale(Transform& target, const Vec3& end, float duration) {
  return Start<ScaleTween>(target, end, duration);
}

Tween Tweens::Scale(Transform& target, float end, float duration) {
  return Start<ScaleTween>(target, Vec3(end), duration);
}

Tween Tweens::Jump(Transform& target, const Vec3& end, float jumpPower, int numJumps, float duration) {
  return Start<JumpTween>(target, end, jumpPower, numJumps, duration);
}

Tween Tweens::Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                   PathMode /*mode: every path is full 3D*/, int resolution, bool closed) {
  return Start<PathTween>(target, std::move(waypoints), duration, type, resolution, closed);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  // No object is linked here, so a tween whose functions use one needs SetTarget in order to end
  // with it.
  return Start<FloatTween>(std::move(getter), std::move(setter), end, duration);
}

// Matching goes by linked object, so this also ends tweens attached through SetTarget, leaving
// their values where they are.
void Tweens::KillTweensOf(Transform& target) { KillTweensOf(target.gameObject); }

void Tweens::KillTweensOf(GameObject& target) { World::Current().tweens().KillTweensOf(target); }

void Tweens::KillAll() { World::Current().tweens().KillAll(); }

}  // namespace platform
