/*
 * Plays the screw indicator's show animations, and shrinks it to nothing over half a second.
 */
#include "disposal/Getscrew.h"

#include "platform/tween.h"

void Getscrew::Start() { getscrew = this; }

void Getscrew::TurnOn() {
  animator->SetEnabled(true);
  animator->Play("ScrewShow");
  animatorRad->Play("Radiation_show");
}

void Getscrew::TurnOff() {
  // Disabled first, so the animator cannot overwrite the shrinking scale.
  animator->SetEnabled(false);
  platform::Tweens::Scale(transform(), platform::Vec3(0, 0, 0), 0.5f);
}
