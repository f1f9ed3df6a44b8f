/*
 * Keeps one flag for the full state and passes only real changes on to vacuum and pump.
 */
#include "cleaning/Full.h"

#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"

void Full::Awake() { full = this; }

void Full::TurnOn() {
  if (isfull) return;
  isfull = true;
  animator->SetEnabled(true);
  animator->Play("Full_Show");
  Vacuum::VacuumManeger->IsFull();
  Pump::PumpManeger->IsFull();
}

void Full::TurnOff() {
  if (!isfull) return;
  // The animator stays enabled here so that Full_Hide can play; FullOff disables it.
  animator->Play("Full_Hide");
  isfull = false;
  Vacuum::VacuumManeger->IsFull();
  Pump::PumpManeger->IsFull();
}

void Full::FullOff() { animator->SetEnabled(false); }
