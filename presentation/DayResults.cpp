#include "presentation/DayResults.h"

#include <algorithm>
#include <climits>

#include "cleaning/PlayerManeger.h"
#include "flow/AssetManeger.h"
#include "flow/Loading.h"
#include "presentation/UIManeger.h"
#include "progression/Dialog.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

namespace {

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

// Writes only what changed, so an unchanged line is not laid out again each frame.
void Show(const platform::Ref<platform::Text>& text, bool on, const std::string& words) {
  if (!text) return;
  if (text->gameObject().activeSelf() != on) text->gameObject().SetActive(on);
  if (on && text->text != words) text->text = words;
}

// The rewards taken today, at the amounts their labels show; held at the int limit.
int RewardsTaken(const Request& panel) {
  long long sum = 0;
  for (std::size_t i = 0; i < panel.Money.size(); ++i)
    if (panel.isRequestTake[i] && panel.Money[i]) sum += Request::Amount(*panel.Money[i]);
  return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

}  // namespace

std::string DayResults::RewardsWords(int amount) { return "Rewards taken: " + std::to_string(amount); }
std::string DayResults::CoinsWords(int amount) { return "Coins picked up: " + std::to_string(amount); }
std::string DayResults::NextMapWords(int map) { return "Tomorrow: map " + std::to_string(map); }
std::string DayResults::PowerWords(int level) {
  return "The maps start over: power goes back to level " + std::to_string(level);
}
std::string DayResults::OfferWords(int amount) {
  if (amount <= 0) return "Every coin of the day is picked up";
  return "Watch a video to collect " + std::to_string(amount) + " more";
}

void DayResults::Awake() { ins = this; }

bool DayResults::ShowCard() {
  if (!card || !UIManeger::ins) return false;
  const UIManeger& ui = *UIManeger::ins;
  const bool dialog = Shown(ui.DiaLog);
  const bool open = Shown(ui.Daycomplete) || Shown(ui.Nextday) || dialog;
  if (card->activeSelf() != open) card->SetActive(open);
  // The dialog's choices take the place of the next-day panel's control.
  if (continueControl && continueControl->activeSelf() == dialog) continueControl->SetActive(!dialog);
  return open;
}

void DayResults::Refresh() {
  if (ShowCard()) Fill();
}

// The figures follow the day while the screen shows: the player may still pick up coins and take
// rewards until moving on.
void DayResults::Fill() {
  const int taken = Request::RequestManager ? RewardsTaken(*Request::RequestManager) : 0;
  Show(rewards, true, RewardsWords(taken));
  Show(coins, true, CoinsWords(AssetManeger::Maneger ? AssetManeger::Maneger->moneyhadtake : 0));
  if (Loading::ins) Show(nextMap, true, NextMapWords(Loading::ins->Daytotal));
  // The wrap after the last map stores a lower power level than the cleaner has now; an upgrade
  // bought since stores its own level over it, and then nothing drops.
  const int stored = saved::Int(keys::pumpLv, 0, PlayerManeger::kMaxLevel);
  const bool drops = PlayerManeger::Maneger && stored < PlayerManeger::Maneger->PumpLv;
  Show(powerNotice, drops, PowerWords(stored));
  const Dialog* dialog = UIManeger::ins->DiaLog ? UIManeger::ins->DiaLog->GetComponent<Dialog>() : nullptr;
  if (dialog && dialog->moneytxt) Show(offer, true, OfferWords(Request::Amount(*dialog->moneytxt)));
}
