/*
 * Empties the pump while the player stands in the zone and throws the bag stack into the cart.
 * canClean guards the load: CleanBag clears it, and the cart sets it again once it is back home,
 * so stay events during a trip still empty the pump but throw nothing. Thrown bags go into the
 * cart's bagclone list, which the cart works through at the far end.
 */
#include "disposal/Carry.h"

#include <memory>

#include "cleaning/BushManeger.h"
#include "cleaning/Pump.h"
#include "disposal/DisposalMessages.h"
#include "disposal/MoveCart.h"
#include "disposal/Throwpoint.h"
#include "platform/channel.h"
#include "platform/time.h"
#include "platform/tween.h"

using platform::Random;
using platform::Vec3;

namespace {

constexpr float kFlightSeconds = 2;

}  // namespace

void Carry::Start() { CarryManager = this; }

void Carry::OnTriggerStay(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) CleanBag();
}

void Carry::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) platform::Channel<CartZoneLeft>::Publish({});
}

void Carry::CleanBag() {
  Pump& pump = *Pump::PumpManeger;
  pump.Empty();
  if (pump.prefabBags.empty() || !canClean) return;

  canClean = false;
  MoveCart::MoveCartManeger->GarbageCartOpen();
  pump.ForgetStoredLoad();

  // The stack is emptied from its tail; every bag of this load lands in the same frame,
  // and the first landing starts the trip.
  auto tripStarted = std::make_shared<bool>(false);
  platform::Ref<Carry> self = this;
  // Bags become children of the cart's body so that they ride along when it drives off.
  platform::Transform* cartBody = BagTargetPoint->transform.parent();
  while (!pump.prefabBags.empty()) {
    platform::Ref<platform::GameObject> bag = pump.prefabBags.back();
    pump.prefabBags.pop_back();
    if (!bag) continue;
    const float x = Random::Range(-0.5f, 0.5f);
    const float y = Random::Range(0.0f, 0.5f);
    const float z = Random::Range(-0.5f, 0.5f);
    const Vec3 target = BagTargetPoint->transform.position() + Vec3(x, y, z);
    bag->transform.SetParent(cartBody);
    MoveCart::MoveCartManeger->bagclone.push_back(bag);
    platform::Tweens::Jump(bag->transform, target, Random::Range(3.0f, 5.0f), 1, kFlightSeconds);
    // The spin lasts as long as the jump, so its completion marks the landing.
    platform::Tweens::Rotate(bag->transform, {0, 0, 360}, kFlightSeconds, platform::RotateMode::FastBeyond360)
        .OnComplete([self, tripStarted] {
          if (!self) return;
          // The flag is read before it is set: with three bags BagLanded gets true, false, false,
          // and the cart starts once.
          self->BagLanded(!*tripStarted);
          *tripStarted = true;
        });
  }

  Throwpoint::throwpoint->RenewBudget(BushManeger::Maneger->totalmassbush);
}

void Carry::BagLanded(bool firstOfUnloading) {
  particle->Play();
  platform::Channel<BagDropped>::Publish({});
  if (firstOfUnloading) moveCart->Move();
}
