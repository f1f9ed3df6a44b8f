#include "progression/FirstDayTips.h"

#include "disposal/Throwpoint.h"
#include "flow/Day.h"
#include "presentation/UIManeger.h"
#include "progression/Boost.h"
#include "progression/BoostUI.h"
#include "progression/Request.h"
#include "progression/UpdateScript.h"

namespace {

// The tutorial's last step, reached by the first power upgrade after the coins and the blue pad.
constexpr int kTutorialDone = 5;

// On its way up or there: a panel never closed since the start reads turnOff false too, but rests
// at the closed place once the first frame has laid it out.
bool RequestPanelUp() {
  const Request* panel = Request::RequestManager.get();
  if (!panel || panel->turnOff || !UIManeger::ins) return false;
  const platform::Vec3 d = panel->transform().position() - UIManeger::ins->startPos;
  return d.x * d.x + d.y * d.y > 1;
}

// All the way up, where the player can read it.
bool RequestPanelAtTop() {
  const Request* panel = Request::RequestManager.get();
  if (!panel || panel->turnOff || !UIManeger::ins) return false;
  const platform::Vec3 d = panel->transform().position() - UIManeger::ins->targetPos;
  return d.x * d.x + d.y * d.y < 1;
}

bool UpgradePanelUp() { return UpdateScript::UpdateManager && !UpdateScript::UpdateManager->turnOff; }
bool BoostPanelUp() { return BoostUI::BoostUIManager && !BoostUI::BoostUIManager->turnOff; }

bool CoinsThrown() {
  const Throwpoint* spawner = Throwpoint::throwpoint.get();
  if (!spawner) return false;
  if (spawner->isSpawningMoney) return true;
  for (const auto& coin : spawner->prefabMoneyPool)
    if (coin && coin->activeInHierarchy()) return true;
  return false;
}

}  // namespace

FirstDayTips::Tip FirstDayTips::Choose(const Seen& seen) {
  if (seen.coins && !seen.upgrades) return Tip::Coins;
  if (!seen.requests) return Tip::Client;
  if (seen.upgrades && !seen.boost) return Tip::Boost;
  return Tip::None;
}

const char* FirstDayTips::Text(Tip tip) {
  switch (tip) {
    case Tip::Client:
      return kClient;
    case Tip::Coins:
      return kCoins;
    case Tip::Boost:
      return kBoost;
    case Tip::None:
      break;
  }
  return "";
}

void FirstDayTips::Update() {
  // The panel is built where it opens and laid to rest after the first frame: only an opening
  // after that counts.
  requestPanelRested_ = requestPanelRested_ || !RequestPanelUp();
  seen_.requests = seen_.requests || (requestPanelRested_ && RequestPanelAtTop());
  seen_.coins = seen_.coins || CoinsThrown();
  seen_.upgrades = seen_.upgrades || (seen_.coins && UpgradePanelUp());
  // A game reopened after the first power upgrade has been shown the pad and the coins.
  if (tutorial && tutorial->currentStep >= kTutorialDone) seen_.coins = seen_.upgrades = true;
  seen_.boost = seen_.boost || BoostPanelUp() || (Boost::BoostManager && Boost::BoostManager->ishasboost != 0);
  const bool firstDay = Day::Maneger && Day::Maneger->daytotal == 0;
  const bool panelUp = RequestPanelUp() || UpgradePanelUp() || BoostPanelUp();
  shown_ = firstDay && !panelUp ? Choose(seen_) : Tip::None;
  if (banner) banner->SetActive(shown_ != Tip::None);
  if (message && shown_ != Tip::None && message->text != Text(shown_)) message->text = Text(shown_);
}
