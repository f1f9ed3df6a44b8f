/*
 * Opens and closes the boost panel as the player enters and leaves the zone. ishasboost, loaded
 * from the store at Start and set by BoostUI on a grant, stops further offers.
 */
#include "progression/Boost.h"

#include "progression/BoostUI.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

void Boost::Start() {
  BoostManager = this;
  CheckBoost();
}

void Boost::CheckBoost() {
  ishasboost = saved::Int(keys::ishasboost, 0, 1);
  if (ishasboost != 1) return;
  // Needs BoostUIManager, which BoostUI sets in Awake, before Start brings us here.
  BoostUI::BoostUIManager->CheckBoost();
  animator->SetEnabled(true);
  animator->Play("STATE_OPEN");
}

void Boost::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || ishasboost != 0) return;
  BoostUI::BoostUIManager->TurnOn();
  particle->Play();
  if (!isopen) {
    animator->SetEnabled(true);
    animator->Play("STATE_OPEN");
    isopen = true;
  }
}

void Boost::OnTriggerExit(platform::Collider& other) {
  // Not tied to ishasboost: after a grant the panel is already away and TurnOff returns at once.
  if (other.gameObject().CompareTag("Player")) BoostUI::BoostUIManager->TurnOff();
}

void Boost::OffFx() { particle->Stop(); }
