/*
 * Shows the first unmet request with its progress and lets a tap open or close the request panel.
 * Update hides the card during the day-end panels, closes the panel after a walk away, then
 * refreshes gauge and text. Tap and Update share opened_ and openedAt_: walking off closes the
 * panel from here only while opened_ says that the card opened it.
 */
#include "presentation/GoalCard.h"

#include <algorithm>

#include "cleaning/BushManeger.h"
#include "cleaning/Player.h"
#include "disposal/ScrewManeger.h"
#include "presentation/UIManeger.h"
#include "progression/Request.h"

namespace {

float Fill(int count, int threshold) {
  // With nothing to count the gauge stays empty, and the division by zero is avoided.
  if (threshold <= 0) return 0;
  return std::clamp(static_cast<float>(count) / static_cast<float>(threshold), 0.0f, 1.0f);
}

platform::Vec3 PlayerAt() {
  return Player::PlayerManager ? Player::PlayerManager->transform().position() : platform::Vec3{};
}

// Open, or on its way up: a panel never closed since the start also reads turnOff false, but
// rests at the closed place.
bool PanelShown(const Request& panel, bool openedByCard) {
  if (panel.turnOff) return false;
  // A panel the card has just opened may still stand near its closed place, so its position is not
  // asked. Without a UIManeger there is no closed place to compare with, and turnOff alone
  // decides.
  if (openedByCard || !UIManeger::ins) return true;
  const platform::Vec3 d = panel.transform().position() - UIManeger::ins->startPos;
  return d.x * d.x + d.y * d.y > 1;
}

bool Showing(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

bool DayEndShowing() {
  const UIManeger* ui = UIManeger::ins.get();
  return ui && (Showing(ui->Daycomplete) || Showing(ui->Nextday) || Showing(ui->DiaLog));
}

}  // namespace

// Only the value 1 counts as met, and the lowest index wins: {1, 0, 0} gives 1.
int GoalCard::CurrentRequest(const std::array<int, 3>& checked) {
  for (int i = 0; i < 3; ++i)
    if (checked[i] != 1) return i;
  return -1;
}

float GoalCard::Fraction(int request, int cleaned, int sumbush, int taken, int sumscrew) {
  // The same whole-bush thresholds as the request bookkeeping, so the card is full exactly when
  // the request is met.
  switch (request) {
    // Integer division rounds the threshold down: with 33 bushes it is 26, so 26 cleaned fill the
    // gauge.
    case 0:
      return Fill(cleaned, sumbush * 80 / 100);
    case 1:
      return Fill(taken, sumscrew);
    case 2:
      return Fill(cleaned, sumbush * 90 / 100);
    default:
      // The -1 for all requests met lands here and shows a full gauge.
      return 1;
  }
}

std::string GoalCard::Describe(int request, int sumscrew) {
  switch (request) {
    case 0:
      return "Clean <color=#11A0D1>80%</color> of the garbage";
    case 1:
      return "Recover <color=#11A0D1>" + std::to_string(sumscrew) + "</color> screws";
    case 2:
      return "Clean <color=#11A0D1>90%</color> of the garbage";
    default:
      return "Every request met!";
  }
}

void GoalCard::Tap() {
  Request* panel = Request::RequestManager.get();
  if (!panel) return;
  // Asks whether the panel shows, not just opened_, so a tap also closes one that was opened
  // elsewhere.
  if (PanelShown(*panel, opened_)) {
    opened_ = false;
    panel->TurnOff();
    return;
  }
  panel->TurnOn();
  opened_ = true;
  openedAt_ = PlayerAt();
}

void GoalCard::Update() {
  // Comes before the check for a panel, so the card still follows the day-end panels when there is
  // no Request.
  if (card) card->SetActive(!DayEndShowing());
  Request* panel = Request::RequestManager.get();
  if (!panel) return;
  if (opened_) {
    const platform::Vec3 d = PlayerAt() - openedAt_;
    // The client's own zone closes the panel when the walk leaves it; elsewhere the card does.
    if (panel->turnOff) {
      // Forgetting the opening here keeps a later walk from closing a panel that something else
      // has opened since.
      opened_ = false;
    } else if (d.x * d.x + d.z * d.z > kWalkAway * kWalkAway) {
      // Height is ignored: 1 along x and 1.2 along z give 2.44, above the squared limit of 2.25,
      // so the panel closes.
      opened_ = false;
      panel->TurnOff();
    }
  }
  const int request = CurrentRequest(panel->isRequestChecked);
  const BushManeger* bushes = BushManeger::Maneger.get();
  const ScrewManeger* screws = ScrewManeger::Maneger.get();
  const int sumscrew = screws ? screws->sumscrew : 0;
  const float fill = Fraction(request, bushes ? bushes->totalbushhadclean : 0, bushes ? bushes->sumbush : 0,
                              screws ? screws->totalscrewhadtake : 0, sumscrew);
  if (gauge) gauge->SetFillAmount(fill);
  if (description) {
    std::string text = Describe(request, sumscrew);
    if (description->text != text) description->text = std::move(text);
  }
}
