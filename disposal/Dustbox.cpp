/*
 * Throws the whole bag stack into the bin when the player enters, then renews Throwpoint's budget
 * from totalmassbush without waiting for the bags to land. Each bag handles its own landing two
 * seconds later: dust if it has any, a BagDropped message, and its return to the pump.
 */
#include "disposal/Dustbox.h"

#include "cleaning/BushManeger.h"
#include "cleaning/Pump.h"
#include "disposal/DisposalMessages.h"
#include "disposal/Throwpoint.h"
#include "platform/channel.h"
#include "platform/particles.h"
#include "platform/time.h"
#include "platform/tween.h"

using platform::Random;
using platform::Vec3;

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kDeactivateDelay = 0.5f;

}  // namespace

void Dustbox::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  Pump& pump = *Pump::PumpManeger;
  pump.Empty();
  // Checked after Empty, so with no bag to throw the stored load is kept and the budget is not
  // renewed.
  if (pump.prefabBags.empty()) return;

  const Vec3 p = BagTargetPoint->transform.position();
  pump.ForgetStoredLoad();
  while (!pump.prefabBags.empty()) {
    platform::Ref<platform::GameObject> bag = pump.prefabBags.back();
    pump.prefabBags.pop_back();
    if (!bag) continue;
    const float x = Random::Range(-1.0f, 1.0f);
    platform::Tweens::Jump(bag->transform, p + Vec3(x, 0, 0), Random::Range(3.0f, 5.0f), 1, kFlightSeconds);
    platform::Tweens::Rotate(bag->transform, {0, 0, 360}, kFlightSeconds, platform::RotateMode::FastBeyond360)
        .OnComplete([bag] {
          // The bag may have been destroyed during its flight.
          if (!bag) return;
          // The bag template may come without a dust effect; the drop still counts.
          if (auto* dust = bag->GetComponentInChildren<platform::ParticleSystem>()) dust->Play();
          platform::Channel<BagDropped>::Publish({});
          Pump::PumpManeger->ReturnBag(*bag, kDeactivateDelay);
        });
  }

  Throwpoint::throwpoint->RenewBudget(BushManeger::Maneger->totalmassbush);
}
