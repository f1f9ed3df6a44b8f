#include "cleaning/Player.h"

#include <algorithm>
#include <cmath>

#include "cleaning/Pump.h"
#include "platform/joystick.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::Vec3;

void Player::Start() {
  PlayerManager = this;
  SetStart();
}

void Player::SetStart() {
  transform().SetPosition({0, 0, 0});
  transform().SetEulerAngles({0, 180, 0});
}

void Player::FixedUpdate() {
  const auto& joystick = platform::Joystick::Current();
  const float h = joystick.Horizontal();
  const float v = joystick.Vertical();
  if (h == 0 && v == 0) {
    myanimator->Play("human_idle");
    return;
  }
  Pump::PumpManeger->MoveBag();
  const float yaw = std::atan2(h, v) * platform::kRadToDeg;
  direction = Vec3(h, 0, v);
  const float m = std::min(glm::length(direction), 1.0f);
  // The day's speed boost (half the base speed, stored when it was granted) really speeds the
  // cleaner up: a video watched for it must give what its button promises.
  total = 1.5f * (speed + saved::Float(keys::boostSpeed, 0, speed)) * m;
  characterController->SimpleMove(total * direction);
  transform().SetRotation(platform::Lerp(transform().rotation(), platform::Euler(0, yaw, 0), 0.3f));
  myanimator->Play("human_run");
  myanimator->speed = m;
}

void Player::IshaveBag() { haveBag = true; }

void Player::OnTriggerEnter(platform::Collider& other) {
  if (!haveBag || !other.gameObject().CompareTag("DustBox")) return;
  if (OnCleanBag.HasSubscribers()) {
    OnCleanBag.Invoke();
    haveBag = false;
  }
}
