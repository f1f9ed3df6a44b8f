/*
 * Each physics tick points the arrow at the current hint and tests that step's condition against
 * the state of the game. Advance moves one step on, stores it and swaps the hint; Step3 moves on
 * without storing. The hint list needs an entry for every step from 0 to 5, and step 5 has only
 * the closing hint, which PutAway removes along with the arrow.
 */
#include "progression/Tutorial.h"

#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "disposal/ScrewManeger.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "progression/UpdateScript.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

void Tutorial::Start() {
  currentStep = saved::Int(keys::currentStep, 0, kLastStep);
  ShowTutorialStep(currentStep);
  if (currentStep == kLastStep) StartCoroutine(PutAway(0));
}

void Tutorial::ShowTutorialStep(int stepIndex) {
  for (auto& hint : tutorial) hint->SetActive(false);
  tutorial[stepIndex]->SetActive(true);
}

void Tutorial::FixedUpdate() {
  // Read on every tick because a hint can move: the one for step 4 is attached to an upgrade
  // button.
  Postarget = tutorial[currentStep]->transform.position();
  platform::Transform& pointer = arrow->transform;
  pointer.SetPosition(Player::PlayerManager->transform().position());
  const platform::Vec3 at = pointer.position();
  const platform::Vec3 d(Postarget.x - at.x, 0, Postarget.z - at.z);
  pointer.SetRotation(platform::Lerp(transform().rotation(), platform::LookRotation(d), 15));
  CheckStep(currentStep);
}

void Tutorial::CheckStep(int index) {
  switch (index) {
    case 0:
      Step0();
      break;
    case 1:
      Step1();
      break;
    case 2:
      Step2();
      break;
    case 3:
      Step3();
      break;
    case 4:
      Step4();
      break;
    default:
      break;
  }
}

void Tutorial::Advance() {
  currentStep = currentStep + 1;
  PrefsStore::SetInt(keys::currentStep, currentStep);
  ShowTutorialStep(currentStep);
  if (currentStep == kLastStep) StartCoroutine(PutAway(doneSeconds));
}

void Tutorial::Step0() {
  if (!Pump::PumpManeger->prefabBags.empty()) Advance();
}

// An empty list means the bag was unloaded only because Step0 has seen one in it first.
void Tutorial::Step1() {
  if (Pump::PumpManeger->prefabBags.empty()) Advance();
}

void Tutorial::Step2() {
  if (ScrewManeger::Maneger->totalscrewhadtake >= 1) Advance();
}

// Not stored: a restart during the next step comes back here and passes again at once when
// the panel is open.
void Tutorial::Step3() {
  if (UpdateScript::UpdateManager->turnOff) return;
  currentStep = 4;
  platform::GameObject& hint = *tutorial[4];
  platform::Transform& button = UpdateScript::UpdateManager->Updates[0]->transform;
  // Made a child of the power button so that the hint slides with the panel.
  hint.transform.SetParent(&button);
  hint.transform.SetPosition(button.position());
  ShowTutorialStep(4);
}

// A level bought with screws and one given for a video both pass, since both raise PumpLv in
// ApplyUpgrade.
void Tutorial::Step4() {
  if (PlayerManeger::Maneger->PumpLv >= 1) Advance();
}

platform::Routine Tutorial::PutAway(float seconds) {
  // Zero seconds, passed by Start for a finished tutorial, skips the wait.
  if (seconds > 0) co_await platform::WaitForSeconds{seconds};
  tutorial[kLastStep]->SetActive(false);
  arrow->SetActive(false);
}
