/*
 * Shows the indicator on a ScrewPaidIn message, but only on the instance that started last, and
 * shrinks it to nothing over half a second when turned off.
 */
#include "disposal/Getscrew.h"

#include "flow/WalletMessages.h"
#include "platform/tween.h"

void Getscrew::Start() {
  getscrew = this;
  paidIn_ = platform::Channel<ScrewPaidIn>::Subscribe([this](const ScrewPaidIn&) {
    if (getscrew.get() == this) TurnOn();
  });
}

void Getscrew::TurnOn() {
  animator->SetEnabled(true);
  animator->Play("ScrewShow");
  animatorRad->Play("Radiation_show");
}

void Getscrew::TurnOff() {
  animator->SetEnabled(false);
  platform::Tweens::Scale(transform(), platform::Vec3(0, 0, 0), 0.5f);
}
