/*
 * Drives the cart through one trip: Move runs the path, Clean throws the bags out at the far end,
 * and Return drives the reversed path and reopens the cart zone. Each leg starts the next step
 * from its completion callback, and myTween holds the current leg so that OnDisable can stop it.
 */
#include "disposal/MoveCart.h"

#include "cleaning/Pump.h"
#include "disposal/Carry.h"
#include "platform/time.h"

using platform::Random;
using platform::Tweens;
using platform::Vec3;

namespace {

constexpr float kDumpSeconds = 1;
constexpr float kDeactivateDelay = 0.5f;

// Switched off because its scene or map copy is being destroyed, not just switched off.
bool BeingDestroyed(const platform::GameObject& object) {
  // The destroyed mark may sit on a parent instead of the cart itself, so the whole chain is
  // walked.
  for (const platform::Transform* t = &object.transform; t; t = t->parent())
    if (t->gameObject.destroyed()) return true;
  return false;
}

}  // namespace

void MoveCart::Start() {
  MoveCartManeger = this;
  rotation = transform().rotation();
}

void MoveCart::OnDisable() {
  myTween.Kill();
  if (!BeingDestroyed(gameObject())) ReleaseLoadedBags();
}

// Bags riding in a cart that is switched off mid-trip (the map swapped away under it) would
// stay inside the switched-off map, where the pump could never show them again.
void MoveCart::ReleaseLoadedBags() {
  for (auto& bag : bagclone) {
    if (!bag) continue;
    // Bags still jumping towards the cart are in the list too, and their tweens must not go on
    // moving them.
    Tweens::KillTweensOf(bag->transform);
    bag->transform.SetParent(nullptr);
    bag->SetActive(false);
  }
  bagclone.clear();
}

void MoveCart::GarbageCartOpen() {
  myanimator->SetEnabled(true);
  myanimator->Play("GarbageCart_Open");
}

platform::Tween MoveCart::Leg(std::vector<Vec3> waypoints, const Vec3& forward) {
  return Tweens::Path(transform(), std::move(waypoints), speed, platform::PathType::CatmullRom,
                      platform::PathMode::Full3D, 10, false)
      .SetEase(platform::Ease::InOutSine)
      .SetLookAt(0.01f, forward);
}

void MoveCart::Move() {
  // Each trip starts from the facing stored in Start, whatever the last leg left behind.
  transform().SetRotation(rotation);
  platform::Ref<MoveCart> self = this;
  myTween = Leg(pathPoints, {0, 0, 1}).OnComplete([self] {
    if (self) self->Clean();
  });
}

void MoveCart::Clean() {
  platform::Ref<MoveCart> self = this;
  for (auto it = bagclone.rbegin(); it != bagclone.rend(); ++it) {
    platform::Ref<platform::GameObject> bag = *it;
    if (!bag) continue;
    // Detached first, because Return starts in this same call and would drag the bags along.
    bag->transform.SetParent(nullptr);
    const float x = Random::Range(-1.0f, 1.0f);
    const Vec3 target = BagTargetPoint->transform.position() + Vec3(x, 0, 0);
    Tweens::Jump(bag->transform, target, Random::Range(3.0f, 5.0f), 1, kDumpSeconds);
    Tweens::Rotate(bag->transform, {0, 0, 360}, kDumpSeconds, platform::RotateMode::FastBeyond360)
        .OnComplete([self, bag] {
          if (self) self->myanimator->Play("GarbageCart_Close");
          if (bag) Pump::PumpManeger->ReturnBag(*bag, kDeactivateDelay);
        });
  }
  // Cleared before driving home, so switching the cart off now leaves the thrown bags to their own
  // landing.
  bagclone.clear();
  Return();
}

void MoveCart::Return() {
  std::vector<Vec3> home(pathPoints.rbegin(), pathPoints.rend());
  platform::Ref<MoveCart> self = this;
  // The look direction is flipped, so the cart backs home without turning round.
  myTween = Leg(std::move(home), {0, 0, -1}).OnComplete([self] {
    Carry::CarryManager->canClean = true;
    if (self) self->StartCoroutine(self->WaitAndKillTween());
  });
}

// The zone is open again during this wait, but a new load flies for 2 seconds before Move, so the
// kill after 0.5 seconds hits the finished leg and not the next one.
platform::Routine MoveCart::WaitAndKillTween() {
  co_await platform::WaitForSeconds{kDeactivateDelay};
  myTween.Kill();
}
