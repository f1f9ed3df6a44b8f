/*
 * Writes the day's part of the state: screws on the ground, requests, panels, results, the client
 * and the reachable controls. AddDayState adds its keys to the object its caller has opened, and
 * the helpers above it write single values or keys. Hidden things are told in two ways: a block
 * whose singleton is missing is left out, while a text that is not on the screen keeps its key
 * with null.
 */
#include "app/state/state_day.h"

#include <cmath>

#include "app/state/state_values.h"
#include "disposal/Screw.h"
#include "disposal/ScrewManeger.h"
#include "engine/ui_system.h"
#include "flow/GameManager.h"
#include "platform/physics.h"
#include "presentation/DayResults.h"
#include "presentation/UIManeger.h"
#include "progression/Client.h"
#include "progression/Dialog.h"
#include "progression/Request.h"

namespace app {
namespace {

// Screws still lying: active, with their pickup trigger on.
void LyingScrews(const ScrewManeger& screws, JsonOut& out) {
  // Only direct children of the manager's transform are looked at, so a screw nested deeper would
  // not be listed.
  out.BeginArray();
  const platform::Transform& holder = screws.transform();
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const platform::GameObject& screw = holder.GetChild(i).gameObject;
    const auto* trigger = screw.GetComponent<platform::Collider>();
    // The Screw test passes over other children of the holder; the rest leaves out screws that are
    // hidden or can no longer be picked up.
    if (!screw.GetComponent<Screw>() || !screw.activeInHierarchy() || !trigger || !trigger->enabled()) continue;
    const auto p = screw.transform.position();
    out.BeginArray();
    out.Double(Rounded(p.x));
    out.Double(Rounded(p.z));
    out.EndArray();
  }
  out.EndArray();
}

// Writes three entries in a fixed order, so a reader can tell the requests apart by position.
void Requests(const Request& panel, JsonOut& out) {
  out.BeginArray();
  for (int i = 0; i < 3; ++i) {
    out.BeginObject();
    out.Member("checked", panel.isRequestChecked[static_cast<std::size_t>(i)]);
    out.Member("taken", panel.isRequestTake[static_cast<std::size_t>(i)]);
    out.EndObject();
  }
  out.EndArray();
}

// The panel is on the screen once its slide has brought it within a unit of its open place.
bool RequestPanelShown(const Request& panel) {
  // Being active is not enough, as the panel may be active while away from its open place.
  if (!UIManeger::ins || !panel.gameObject().activeInHierarchy()) return false;
  const auto d = panel.transform().position() - UIManeger::ins->targetPos;
  // Both limits are strict and z is ignored: an offset of (0.4, -0.9) counts as shown, (0, 1) does
  // not.
  return std::abs(d.x) < 1 && std::abs(d.y) < 1;
}

// An empty reference counts as hidden, so callers need no null test of their own.
bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

// Writes the key in either case, so a reader can rely on it and tell a hidden line (null) from a
// shown but empty one.
void ShownLine(const char* name, const platform::Ref<platform::Text>& line, JsonOut& out) {
  out.Key(name);
  if (line && line->gameObject().activeInHierarchy())
    out.String(line->text);
  else
    out.Null();
}

// The results screen's lines as the player reads them; null while the screen is not up.
void Results(JsonOut& out) {
  out.Key("results");
  const DayResults* results = DayResults::ins.get();
  // The card decides for the whole screen; once it is up, each line is still tested by itself.
  if (!results || !Shown(results->card)) {
    out.Null();
    return;
  }
  out.BeginObject();
  ShownLine("rewards", results->rewards, out);
  ShownLine("coins", results->coins, out);
  ShownLine("nextMap", results->nextMap, out);
  ShownLine("power", results->powerNotice, out);
  ShownLine("offer", results->offer, out);
  out.EndObject();
}

}  // namespace

// Expects the caller's object to be open and leaves it open. Each block tests its own singleton,
// so the parts can appear in any combination.
void AddDayState(const StateSources& from, JsonOut& out) {
  if (ScrewManeger::Maneger) {
    const ScrewManeger& screws = *ScrewManeger::Maneger;
    out.Key("mapScrews");
    out.BeginObject();
    out.Member("sumscrew", screws.sumscrew);
    out.Member("collected", screws.totalscrewhadtake);
    out.Key("lying");
    LyingScrews(screws, out);
    out.EndObject();
  }
  if (Request::RequestManager) {
    const Request& panel = *Request::RequestManager;
    out.Key("requests");
    Requests(panel, out);
    if (from.parts.Has(StatePart::Gauges)) {
      out.Key("gauges");
      out.BeginArray();
      // An empty gauge slot is written as 0 rather than skipped, so the later gauges keep their
      // places in the array.
      for (const auto& gauge : panel.Gauge) out.Double(gauge ? Rounded(gauge->fillAmount()) : 0.0);
      out.EndArray();
    }
  }
  if (UIManeger::ins) {
    const UIManeger& ui = *UIManeger::ins;
    out.Key("panels");
    out.BeginObject();
    // The manager is tested first because RequestPanelShown takes a reference; without a manager
    // the answer is false.
    out.Member("requests", Request::RequestManager && RequestPanelShown(*Request::RequestManager));
    out.Member("dayComplete", Shown(ui.Daycomplete));
    out.Member("nextDay", Shown(ui.Nextday));
    out.Member("moneyDialog", Shown(ui.DiaLog));
    out.EndObject();
    Results(out);
    if (from.parts.Has(StatePart::Offer)) {
      // The dialog is looked up only while its panel is shown, so the text of a closed dialog is
      // not reported as an offer.
      const Dialog* dialog = Shown(ui.DiaLog) ? ui.DiaLog->GetComponent<Dialog>() : nullptr;
      out.Key("offer");
      if (dialog && dialog->moneytxt)
        out.String(dialog->moneytxt->text);
      else
        out.Null();
    }
  }
  // The key is left out while the client is hidden, so its presence alone says that the client is
  // there.
  if (Client::ClientManeger && Client::ClientManeger->gameObject().activeInHierarchy()) {
    const Client& client = *Client::ClientManeger;
    const auto p = client.transform().position();
    out.Key("client");
    out.BeginObject();
    out.Member("x", Rounded(p.x));
    out.Member("z", Rounded(p.z));
    out.Member("bubble", client.ShownInfo());
    out.EndObject();
  }
  if (GameManager::Maneger) out.Member("isdaycomplete", GameManager::Maneger->isdaycomplete);
  // Written even when nothing can be reached, as an empty array.
  out.Key("controls");
  out.BeginArray();
  for (const std::string& name : from.world.ui().ReachableButtons()) out.String(name);
  out.EndArray();
}

}  // namespace app
