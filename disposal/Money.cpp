/*
 * Carries a coin from the player's touch to the wallet. OnTriggerEnter stops its physics and calls
 * Draw, which moves it to the player, then starts both the rise and the animation that calls
 * Movemoney. From there a coroutine flies it to the target, pays, and lets SetMoney restore and
 * switch off the coin for its next throw.
 */
#include "disposal/Money.h"

#include "disposal/DisposalMessages.h"
#include "disposal/Throwpoint.h"
#include "flow/AssetManeger.h"
#include "platform/channel.h"
#include "platform/time.h"
#include "platform/tween.h"

using platform::RotateMode;
using platform::Tweens;
using platform::Vec3;

namespace {

constexpr float kFlightSpeed = 23;
constexpr float kPayDistance = 1;

Vec3 TargetPosition() { return AssetManeger::Maneger->postarget->transform.position(); }

}  // namespace

void Money::Start() {
  animator->SetEnabled(false);
  const float turn = platform::Random::Range(0, 2) == 0 ? 270.0f : 360.0f;
  Tweens::Rotate(money->transform, {180, 180, turn}, 1, RotateMode::FastBeyond360);
}

void Money::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  const Vec3 center = other.bounds().center;
  // With the collider off, the same coin cannot be touched and counted twice.
  collidermoney->SetEnabled(false);
  particle->Stop();
  rigidbody->useGravity = false;
  // Caught in the air, a coin would keep its throw: drifting off its flight and adding to the
  // impulse of its next throw from the pool.
  rigidbody->velocity = Vec3(0);
  Draw(center);
  // The count drops first, so ThrowPoint already sees this coin as gone.
  Throwpoint::throwpoint->count -= 1;
  Throwpoint::throwpoint->ThrowPoint();
  platform::Channel<CoinTaken>::Publish({});
}

void Money::Draw(const Vec3& center) {
  animator->SetEnabled(true);
  Tweens::Rotate(money->transform, {0, 0, 0}, 0.5f, RotateMode::FastBeyond360);
  platform::Ref<Money> self = this;
  Tweens::Move(transform(), center, 0.5f).OnComplete([self, center] {
    if (!self) return;
    self->animator->Play("Money_loopOut");
    Tweens::Move(self->transform(), center + Vec3(0, 2, 0), 1);
    // Measured as the rise begins, this is the full length against which the flight scales the
    // coin.
    self->distance = glm::distance(self->transform().position(), TargetPosition());
  });
}

void Money::Movemoney() {
  // The flight takes over from the rise: the rise's last frame would pull the coin back.
  Tweens::KillTweensOf(transform());
  StartCoroutine(MovemoneyCoroutine());
}

platform::Routine Money::MovemoneyCoroutine() {
  while (true) {
    const Vec3 target = TargetPosition();
    const float n = glm::distance(transform().position(), target);
    // The scale falls with the distance left: 1 at the full distance, 0.7 halfway, nearing 0.4 at
    // the target.
    money->transform.SetLocalScale(Vec3(0.4f + 0.6f * n / distance));
    transform().SetPosition(
        platform::MoveTowards(transform().position(), target, kFlightSpeed * platform::Time::DeltaTime()));
    co_await platform::NextFrame{};
    // n was measured before the last step, so payment comes one frame after the coin is first
    // found within 1 unit.
    if (n <= kPayDistance) {
      AssetManeger::Maneger->AddMoney(100);
      SetMoney();
      co_return;
    }
  }
}

void Money::SetMoney() {
  collidermoney->SetEnabled(true);
  animator->SetEnabled(false);
  rigidbody->useGravity = true;
  gameObject().SetActive(false);
}
