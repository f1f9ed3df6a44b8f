// RoutineScheduler: owns the timed routines started by components and resumes them in
// the frame's routine phase. A routine stops when its owner's object is deactivated or
// destroyed; a routine that stops itself mid-run is torn down once it has returned.
#pragma once

#include <memory>
#include <vector>

#include "platform/routine.h"

namespace platform {

class Component;
class GameObject;

class RoutineScheduler {
public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  void StopAllOn(const GameObject& object);
  void Run();
  std::size_t Count() const;

private:
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine routine;
    bool stopped = false;
  };
  void Advance(Entry& entry);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  unsigned long long nextId_ = 1;
  int running_ = 0;
};

}  // namespace platform
