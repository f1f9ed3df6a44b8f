// GoalPointer: an arrow at the cleaner's feet and a marker over the place to go next when the
// next move is plain: the cart while the pump is full, the client while a reward waits there.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/scene.h"

class GoalPointer : public platform::Component {
public:
  enum class Goal { None, Cart, Client };
  // Within this distance of the place the arrow has done its job and steps aside.
  static constexpr float kArrived = 2.5f;

  platform::Ref<platform::GameObject> arrow;
  platform::Ref<platform::GameObject> marker;

  // A full pump comes first: nothing more can be cleaned until it is emptied.
  static Goal Choose(bool full, const std::array<int, 3>& checked, const std::array<int, 3>& taken);
  Goal goal() const { return goal_; }

  void LateUpdate() override;

private:
  Goal goal_ = Goal::None;
};
