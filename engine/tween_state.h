// TweenState: one tween as the runner owns it — its clock, ease, completion callback and the
// object whose life it shares; each kind of tween (tween_kinds.h) adds the values it moves.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween.h"

namespace platform {

class PathTween;

class TweenState {
public:
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  virtual ~TweenState() = default;

  // This tween as a path, or null: the one kind with settings of its own after it is made.
  virtual PathTween* AsPath() { return nullptr; }

  Ease ease = kDefaultEase;
  float delay = 0;
  std::function<void()> onComplete;

  void LinkTo(GameObject& object);
  bool IsLinkedTo(const GameObject& object) const;

  // One frame of dt game seconds: waits out the delay, starts, moves, and completes at the end.
  void Advance(float dt);
  // With complete, first starts if need be, jumps to the end and runs the completion callback.
  void End(bool complete);

  bool started() const { return started_; }
  bool ended() const { return ended_; }

protected:
  explicit TweenState(float duration);

private:
  // Reads the start values from the target.
  virtual void Begin() = 0;
  // Sets the values at eased progress p: 0 at the start, 1 at the end (Back eases overshoot).
  virtual void Apply(float p) = 0;
  // Sets the exact end values.
  virtual void Finish() = 0;

  void Complete();
  // Linked to an object that no longer exists (the runner normally ends such tweens first).
  bool TargetGone() const { return targetAddress_ && target_.expired(); }

  double duration_;
  double elapsed_ = 0;
  // The linked object: its address to recognise it by, a weak pointer to know it still exists.
  const GameObject* targetAddress_ = nullptr;
  std::weak_ptr<GameObject> target_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace platform
