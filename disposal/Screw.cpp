/*
 * Takes a screw when the vacuum reaches it and hides one that was taken before. ScrewReached goes
 * to every subscribed screw, so each compares the object's address with its own. Start looks its
 * id up in the saved record: with 2 and 5 recorded, screw 5 switches off and is counted, while
 * screw 3 stays.
 */
#include "disposal/Screw.h"

#include <algorithm>

#include "cleaning/BushManeger.h"
#include "cleaning/SuctionMessages.h"
#include "disposal/DisposalMessages.h"
#include "disposal/ScrewManeger.h"
#include "flow/AssetManeger.h"
#include "platform/physics.h"
#include "platform/prefs_store.h"
#include "platform/tween.h"
#include "saved/SavedKeys.h"

void Screw::Awake() {
  reached_ = platform::Channel<ScrewReached>::Subscribe([this](const ScrewReached& reached) {
    if (&reached.screw == &gameObject()) TakeScrew(reached.center);
  });
}

void Screw::Start() {
  const auto taken = BushManeger::ParseRecord(platform::PrefsStore::GetString(keys::screwhadtake));
  if (std::find(taken.begin(), taken.end(), id) == taken.end()) return;
  gameObject().SetActive(false);
  ScrewManeger::Maneger->CountRecorded();
}

void Screw::TakeScrew(const platform::Vec3& center) {
  // Switched off first, so the screw cannot be touched again during its half-second shrink.
  gameObject().GetComponent<platform::Collider>()->SetEnabled(false);
  ScrewManeger::Maneger->TakeScrew(static_cast<float>(id));
  AssetManeger::Maneger->AddScrew();
  platform::Channel<ScrewTaken>::Publish({});
  platform::Tweens::Move(transform(), center, 0.5f);
  platform::Ref<platform::GameObject> self = &gameObject();
  platform::Tweens::Scale(transform(), platform::Vec3(0, 0, 0), 0.5f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}
