/*
 * Runs one bush from its numbering at the start of a map to its removal by the pump. Start takes
 * the next number from the shared counter and drops out if the record of cleaned bushes holds it.
 * A bush above the pump's level turns black and listens for level checks until it is destroyed.
 * CleanBush then either reports the bush and shrinks it away, or only shakes it with an animation.
 */
#include "cleaning/Bush.h"

#include "cleaning/BushManeger.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/SuctionMessages.h"
#include "platform/animation.h"
#include "platform/channel.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "progression/UpdateScript.h"

void Bush::Start() {
  bushManeger = this;
  id = static_cast<float>(BushManeger::Maneger->sumbush);
  BushManeger::Maneger->sumbush = BushManeger::Maneger->sumbush + 1;
  CheckBush();
}

void Bush::CheckBush() {
  auto& cleaned = BushManeger::Maneger->intNumbers;
  // Only the front entry is compared, so the record must follow the order in which bushes start:
  // with {0, 2}, bush 0 removes its entry, bush 1 stays, and bush 2 matches next.
  if (!cleaned.empty() && static_cast<float>(cleaned.front()) == id) {
    gameObject().SetActive(false);
    cleaned.erase(cleaned.begin());
    BushManeger::Maneger->CountRecorded();
  }
  if (static_cast<float>(PlayerManeger::Maneger->PumpLv) - level < 0) {
    // The looks are saved before blackening; saved afterwards, black would be what ShowTooStrong
    // restores.
    OgMaterial = bushRenderer->material;
    pieceLooks_.clear();
    for (const auto& piece : pieces) pieceLooks_.push_back(piece ? piece->material : nullptr);
    if (powerSubscription_ == 0) {
      platform::Ref<Bush> self = this;
      powerSubscription_ = UpdateScript::CheckBush.Add([self] {
        if (self) self->CheckCanClean();
      });
    }
    ShowTooStrong(true);
  }
}

void Bush::ShowTooStrong(bool tooStrong) {
  bushRenderer->material = tooStrong ? BlackMaterial : OgMaterial;
  for (std::size_t i = 0; i < pieces.size() && i < pieceLooks_.size(); ++i)
    if (pieces[i]) pieces[i]->material = tooStrong ? BlackMaterial : pieceLooks_[i];
}

void Bush::OnDestroy() { UpdateScript::CheckBush.Remove(powerSubscription_); }

// Equal levels suffice: pump 2 against level 3 gives -1 and black, 3 against 3 gives 0.
void Bush::CheckCanClean() { ShowTooStrong(static_cast<float>(PlayerManeger::Maneger->PumpLv) - level < 0); }

void Bush::CleanBush(const platform::Vec3& center, bool canclean) {
  if (!(level <= static_cast<float>(PlayerManeger::Maneger->PumpLv))) return;
  if (canclean) {
    gameObject().GetComponent<platform::Collider>()->SetEnabled(false);
    BushManeger::Maneger->CleanBush(mass, id);
    Pump::PumpManeger->AddMass(static_cast<float>(mass), id);
    platform::Channel<PileDrawnIn>::Publish({transform(), bush ? bush->transform.parent() : nullptr});
    platform::Tweens::Move(transform(), center, 0.5f);
    platform::Ref<platform::GameObject> self = &gameObject();
    platform::Tweens::Scale(transform(), platform::Vec3(0, 0, 0), 0.5f).OnComplete([self] {
      // The object may be destroyed during the half second, hence the check.
      if (self) self->SetActive(false);
    });
    return;
  }
  auto* animator = gameObject().GetComponent<platform::Animator>();
  animator->SetEnabled(true);
  animator->Play("bush_Run");
}

void Bush::BushOff() { gameObject().SetActive(false); }
