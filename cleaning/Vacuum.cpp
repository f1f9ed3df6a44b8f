#include "cleaning/Vacuum.h"

#include "cleaning/Bush.h"
#include "cleaning/Full.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/SuctionMessages.h"
#include "platform/animation.h"
#include "platform/channel.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

float Vacuum::CalculateValue(int n) {
  if (n == 0) return 1.0f;
  return static_cast<float>(n - 1) * 0.05f + 1.0f;
}

// Registering already at creation lets the pump's start-up full test, which runs before
// this vacuum's first activation, reach it.
void Vacuum::Awake() { VacuumManeger = this; }

void Vacuum::Start() {
  VacuumManeger = this;
  Range();
}

void Vacuum::Range() {
  range = CalculateValue(PlayerManeger::Maneger->VacuumLv);
  // The boost adds half the range it was taken at; range never shrinks.
  collider->radius = saved::Float(keys::boostArea, 0, range) + range;
}

void Vacuum::IsFull() {
  auto* animator = gameObject().GetComponent<platform::Animator>();
  animator->Play(Full::full->isfull ? "Player_full" : "Player_def");
}

// Offered again only when what held them back has changed, so bushes too strong for the
// power level cost nothing while they wait.
void Vacuum::FixedUpdate() {
  if (!canClean || heldBack_.empty()) return;
  const int power = PlayerManeger::Maneger->PumpLv;
  if (!waitingForRoom_ && power == powerSeen_) return;
  powerSeen_ = power;
  waitingForRoom_ = false;
  const platform::Vec3 center = collider->bounds().center;
  stillHeld_.clear();
  for (const platform::Ref<Bush>& held : heldBack_) {
    Bush* bush = held.get();
    if (!bush || !bush->gameObject().activeInHierarchy()) continue;
    if (!bush->gameObject().GetComponent<platform::Collider>()->enabled()) continue;
    auto* shake = bush->gameObject().GetComponent<platform::Animator>();
    // Each bush taken may fill the pump again: the ones after it then shake and wait.
    const bool alreadyShaking = shake->enabled();
    if (bush->level > static_cast<float>(power) || (!canClean && alreadyShaking)) {
      stillHeld_.push_back(held);
      waitingForRoom_ = waitingForRoom_ || alreadyShaking;
      continue;
    }
    if (alreadyShaking) {
      shake->Play("bush_Def");
      shake->SetEnabled(false);
    }
    bush->CleanBush(center, canClean);
    if (shake->enabled()) {
      stillHeld_.push_back(held);
      waitingForRoom_ = true;
    }
  }
  heldBack_.swap(stillHeld_);
}

void Vacuum::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Bush")) {
    Bush* bush = other.gameObject().GetComponent<Bush>();
    bush->CleanBush(collider->bounds().center, canClean);
    // A bush taken has switched its collider off; any other waits in range.
    if (other.enabled()) {
      heldBack_.push_back(bush);
      waitingForRoom_ = waitingForRoom_ || other.gameObject().GetComponent<platform::Animator>()->enabled();
    }
  }
  // Screws are taken whether or not the pump is full.
  if (other.gameObject().CompareTag("Screw"))
    platform::Channel<ScrewReached>::Publish({other.gameObject(), collider->bounds().center});
}

void Vacuum::OnTriggerExit(platform::Collider& other) {
  if (!other.gameObject().CompareTag("Bush")) return;
  std::erase_if(heldBack_,
                [&](const platform::Ref<Bush>& held) { return !held || &held->gameObject() == &other.gameObject(); });
  auto* animator = other.gameObject().GetComponent<platform::Animator>();
  const bool wasShaking = animator->enabled();
  animator->Play("bush_Def");
  animator->SetEnabled(false);
  // Let go, a pile that was shaking wobbles to rest instead of stopping dead.
  const auto* bush = other.gameObject().GetComponent<Bush>();
  if (wasShaking && bush && bush->bush && bush->bush->transform.parent())
    platform::Channel<PileLetGo>::Publish({*bush->bush->transform.parent()});
}
