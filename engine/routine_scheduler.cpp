#include "engine/routine_scheduler.h"

#include <algorithm>

#include "platform/component.h"

namespace platform {

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  auto entry = std::make_unique<Entry>(Entry{RoutineId{nextId_++}, &owner, std::move(routine)});
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  // A routine runs up to its first wait inside the call that starts it.
  Advance(started);
  // Read before the sweep: a routine that ended at once is freed by it.
  const RoutineId id = started.stopped ? RoutineId{} : started.id;
  Sweep();
  return id;
}

void RoutineScheduler::Advance(Entry& entry) {
  ++running_;
  entry.routine.Resume();
  --running_;
  if (entry.routine.done()) entry.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id.value == id.value) e->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (!e->stopped && e->owner == &owner) e->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAllOn(const GameObject& object) {
  for (auto& e : entries_)
    if (!e->stopped && &e->owner->gameObject() == &object) e->stopped = true;
  Sweep();
}

void RoutineScheduler::Run() {
  // Routines started during this phase first resume in the next frame.
  const std::size_t count = entries_.size();
  ++running_;
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || !entry.routine.ReadyToResume()) continue;
    Advance(entry);
  }
  --running_;
  Sweep();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Sweep() {
  // Never destroy a coroutine frame while any routine is executing: it may be that one.
  if (running_ > 0) return;
  std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace platform
