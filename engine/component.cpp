/*
 * Passes a component's enable changes and coroutine calls to the current World, and gives a
 * waiting routine its resume test, a function stored in its promise that compares the World's
 * frame count or game time.
 */
#include "platform/component.h"
#include "engine/world.h"
#include "platform/log.h"

namespace platform {

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Attach sets owner_, a change only stores the flag.
  if (owner_) World::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::StartCoroutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Write("Routine not started: object '" + (owner_ ? owner_->name : std::string("?")) + "' is inactive");
    return {};
  }
  return World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Current().routines.Stop(id); }

void Component::StopAllCoroutines() { World::Current().routines.StopAll(*this); }

void NextFrame::await_suspend(Routine::Handle h) const {
  const auto frame = World::Current().frameCount();
  // Strictly greater: a routine suspended in frame 10 is not ready before frame 11.
  h.promise().ready = [frame] { return World::Current().frameCount() > frame; };
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  const double resumeAt = World::Current().gameTime() + seconds;
  // The slack keeps a rounding error in the time sum from costing a further frame.
  h.promise().ready = [resumeAt] { return World::Current().gameTime() >= resumeAt - 1e-9; };
}

}  // namespace platform
