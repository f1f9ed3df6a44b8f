#include "progression/Boost.h"

#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "progression/BoostUI.h"

void Boost::Start() {
  BoostManager = this;
  CheckBoost();
}

void Boost::CheckBoost() {
  ishasboost = platform::PrefsStore::GetInt(keys::ishasboost);
  if (ishasboost != 1) return;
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
  if (other.gameObject().CompareTag("Player")) BoostUI::BoostUIManager->TurnOff();
}

void Boost::OffFx() { particle->Stop(); }
