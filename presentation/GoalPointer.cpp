/*
 * Picks each frame where the player should go next and points there. Choose settles the goal from
 * plain values, PlaceOf finds its component, and LateUpdate puts the marker on that place and the
 * arrow at the player, turned towards it. Without a place or a player, the goal falls back to None
 * and both are hidden.
 */
#include "presentation/GoalPointer.h"

#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "disposal/Carry.h"
#include "progression/Client.h"
#include "progression/Request.h"

namespace {

const platform::Component* PlaceOf(GoalPointer::Goal goal) {
  switch (goal) {
    case GoalPointer::Goal::Cart:
      return Carry::CarryManager.get();
    case GoalPointer::Goal::Client:
      return Client::ClientManeger.get();
    case GoalPointer::Goal::None:
      break;
  }
  return nullptr;
}

}  // namespace

// A full pump outranks a waiting reward. Otherwise one request met but not taken is enough:
// checked {1, 1, 0} with taken {1, 0, 0} gives Client because of index 1.
GoalPointer::Goal GoalPointer::Choose(bool full, const std::array<int, 3>& checked, const std::array<int, 3>& taken) {
  if (full) return Goal::Cart;
  for (int i = 0; i < 3; ++i)
    if (checked[i] == 1 && taken[i] == 0) return Goal::Client;
  return Goal::None;
}

void GoalPointer::LateUpdate() {
  const bool full = Full::full && Full::full->isfull;
  const Request* requests = Request::RequestManager.get();
  static constexpr std::array<int, 3> kNone{0, 0, 0};
  goal_ = requests ? Choose(full, requests->isRequestChecked, requests->isRequestTake) : Choose(full, kNone, kNone);
  const platform::Component* place = PlaceOf(goal_);
  if (!place || !Player::PlayerManager) goal_ = Goal::None;
  const bool shown = goal_ != Goal::None;
  if (marker) marker->SetActive(shown);
  if (!shown) {
    if (arrow) arrow->SetActive(false);
    return;
  }
  const platform::Vec3 target = place->transform().position();
  const platform::Vec3 at = Player::PlayerManager->transform().position();
  // Leaving out the height keeps the arrow level and makes kArrived a distance along the ground.
  const platform::Vec3 d(target.x - at.x, 0, target.z - at.z);
  if (marker) marker->transform.SetPosition(target);
  const bool near = d.x * d.x + d.z * d.z < kArrived * kArrived;
  if (!arrow) return;
  arrow->SetActive(!near);
  // Past this point d is at least kArrived long, so a player standing right on the target does not
  // leave LookRotation without a direction.
  if (near) return;
  arrow->transform.SetPosition(at);
  arrow->transform.SetRotation(platform::LookRotation(d));
}
