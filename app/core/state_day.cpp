/*
 * Takes a snapshot of the day by walking the game's global managers and copying their values into
 * JSON. Each section is guarded by its own manager: while that is absent the keys are left out,
 * and the other sections still appear. The helpers above the entry function do the filtering and
 * rounding, so the entry function mostly decides which keys exist.
 */
#include "app/core/state_day.h"

#include <cmath>

#include "disposal/Screw.h"
#include "engine/ui_system.h"
#include "disposal/ScrewManeger.h"
#include "flow/GameManager.h"
#include "platform/physics.h"
#include "presentation/UIManeger.h"
#include "progression/Client.h"
#include "progression/Dialog.h"
#include "progression/Request.h"

namespace app {
namespace {

// Keeps three decimals, so float noise does not change the output: 1.23456 becomes 1234.56, then
// 1235, then 1.235.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Screws still lying: active, with their pickup trigger on.
nlohmann::json LyingScrews(const ScrewManeger& screws) {
  // Starts as an array, so a day with no screws left gives [] and not null.
  nlohmann::json lying = nlohmann::json::array();
  const platform::Transform& holder = screws.transform();
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const platform::GameObject& screw = holder.GetChild(i).gameObject;
    const auto* trigger = screw.GetComponent<platform::Collider>();
    // The trigger pointer is tested before enabled() is asked of it; a child without a collider is
    // skipped.
    if (!screw.GetComponent<Screw>() || !screw.activeInHierarchy() || !trigger || !trigger->enabled()) continue;
    const auto p = screw.transform.position();
    lying.push_back({Rounded(p.x), Rounded(p.z)});
  }
  return lying;
}

nlohmann::json Requests(const Request& panel) {
  nlohmann::json requests = nlohmann::json::array();
  for (int i = 0; i < 3; ++i) requests.push_back({{"checked", panel.isRequestChecked[i]}, {"taken", panel.isRequestTake[i]}});
  return requests;
}

// The panel is on the screen once its slide has brought it within a unit of its open place.
bool RequestPanelShown(const Request& panel) {
  if (!UIManeger::ins || !panel.gameObject().activeInHierarchy()) return false;
  // Only x and y count, and the limit is strict: an offset of (0.4, -0.9) is shown, (0.4, 1) is
  // not.
  const auto d = panel.transform().position() - UIManeger::ins->targetPos;
  return std::abs(d.x) < 1 && std::abs(d.y) < 1;
}

bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void AddDayState(platform::World& world, nlohmann::json& state) {
  if (ScrewManeger::Maneger) {
    const ScrewManeger& screws = *ScrewManeger::Maneger;
    state["mapScrews"] = {
        {"sumscrew", screws.sumscrew}, {"collected", screws.totalscrewhadtake}, {"lying", LyingScrews(screws)}};
  }
  if (Request::RequestManager) {
    const Request& panel = *Request::RequestManager;
    nlohmann::json gauges = nlohmann::json::array();
    // An empty slot still adds 0, which keeps the gauges' positions in step with the panel's own.
    for (const auto& gauge : panel.Gauge) gauges.push_back(gauge ? Rounded(gauge->fillAmount()) : 0.0);
    state["requests"] = Requests(panel);
    state["gauges"] = gauges;
  }
  if (UIManeger::ins) {
    const UIManeger& ui = *UIManeger::ins;
    state["panels"] = {{"requests", Request::RequestManager && RequestPanelShown(*Request::RequestManager)},
                       {"dayComplete", Shown(ui.Daycomplete)},
                       {"nextDay", Shown(ui.Nextday)},
                       {"moneyDialog", Shown(ui.DiaLog)}};
    // The component is looked up only while the dialog is visible, so an amount left over in a
    // closed dialog is not reported.
    const Dialog* dialog = Shown(ui.DiaLog) ? ui.DiaLog->GetComponent<Dialog>() : nullptr;
    // Without a visible offer the key stays, with the value null.
    state["offer"] = dialog && dialog->moneytxt ? nlohmann::json(dialog->moneytxt->text) : nlohmann::json();
  }
  if (Client::ClientManeger && Client::ClientManeger->gameObject().activeInHierarchy()) {
    const Client& client = *Client::ClientManeger;
    const auto p = client.transform().position();
    state["client"] = {{"x", Rounded(p.x)}, {"z", Rounded(p.z)}, {"bubble", client.ShownInfo()}};
  }
  if (GameManager::Maneger) state["isdaycomplete"] = GameManager::Maneger->isdaycomplete;
  state["controls"] = world.ui().ReachableButtons();
}

}  // namespace app
