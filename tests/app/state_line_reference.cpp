// The state line's builder as it was before it wrote the line directly and kept its scene
// lookups: each field built as a JSON tree from a fresh walk of the scene. The tests hold the
// new builder to it.
#include "tests/app/state_line_reference.h"

#include <cmath>

#include "ads/ManagerAds.h"
#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "disposal/Carry.h"
#include "disposal/Dustbox.h"
#include "disposal/Screw.h"
#include "disposal/ScrewManeger.h"
#include "disposal/Throwpoint.h"
#include "engine/simulated_ad_network.h"
#include "engine/ui_system.h"
#include "engine/world.h"
#include "flow/AssetManeger.h"
#include "flow/Day.h"
#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "platform/physics.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/CapacityMeter.h"
#include "presentation/DayResults.h"
#include "presentation/GoalCard.h"
#include "presentation/GoalPointer.h"
#include "presentation/Setting.h"
#include "presentation/SuctionStream.h"
#include "presentation/UIManeger.h"
#include "presentation/VibrationSwitch.h"
#include "presentation/camerafix.h"
#include "progression/Boost.h"
#include "progression/BoostUI.h"
#include "progression/Client.h"
#include "progression/Dialog.h"
#include "progression/FirstDayTips.h"
#include "progression/Request.h"
#include "progression/Tutorial.h"
#include "progression/UpdateScript.h"
#include "progression/Upgrade.h"
#include "saved/SavedKeys.h"

namespace reference_state::state_ads {

// The "ads" key is left out altogether when there is no ad manager, no attached network, or a
// network of another kind. Loads and shows come from the network's own counts, while the reloads
// come from the manager's counters.
void AddAdsState(nlohmann::json& state) {
  if (!ManagerAds::ins || !platform::AdsSdk::IsAttached()) return;
  // Only the simulated network keeps count of what it was asked; the game always runs on it.
  const auto* network = dynamic_cast<const platform::SimulatedAdNetwork*>(&platform::AdsSdk::Current());
  if (!network) return;
  const ManagerAds& ads = *ManagerAds::ins;
  const platform::SimulatedAdCalls& calls = network->Calls();
  state["ads"] = {
      {"rewarded",
       {{"loads", calls.rewardedLoads},
        {"shows", calls.rewardedShows},
        {"reloads", ads.countLoadRewardVideo},
        {"ready", network->IsRewardedVideoAvailable()}}},
      {"interstitial",
       {{"loads", calls.interstitialLoads}, {"shows", calls.interstitialShows}, {"reloads", ads.countLoadInterside}}},
      {"banner", {{"loads", calls.bannerLoads}, {"shows", calls.bannerDisplays}, {"reloads", ads.countLoadBanner}}},
      {"showing", network->IsShowingVideo()}};
}

}  // namespace reference_state::state_ads

namespace reference_state::state_day {

// Keeps three decimals, with halves going away from zero: 1.23456 becomes 1234.56, then 1235, then
// 1.235. Both sides of a comparison need the same rounding, or they differ in the last digits.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Screws still lying: active, with their pickup trigger on.
nlohmann::json LyingScrews(const ScrewManeger& screws) {
  // Starting from an explicit array makes a map without lying screws give [] rather than null.
  nlohmann::json lying = nlohmann::json::array();
  const platform::Transform& holder = screws.transform();
  // Looks at the holder's direct children and no deeper, so a screw nested further down would not
  // be listed. The entries follow child order, which a comparison of the arrays depends on.
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const platform::GameObject& screw = holder.GetChild(i).gameObject;
    const auto* trigger = screw.GetComponent<platform::Collider>();
    if (!screw.GetComponent<Screw>() || !screw.activeInHierarchy() || !trigger || !trigger->enabled()) continue;
    const auto p = screw.transform.position();
    // Each screw is a bare [x, z] pair; height is left out.
    lying.push_back({Rounded(p.x), Rounded(p.z)});
  }
  return lying;
}

// Always gives three entries, in the panel's own order, so a reader can match them by index with
// the gauges.
nlohmann::json Requests(const Request& panel) {
  nlohmann::json requests = nlohmann::json::array();
  for (int i = 0; i < 3; ++i)
    requests.push_back({{"checked", panel.isRequestChecked[i]}, {"taken", panel.isRequestTake[i]}});
  return requests;
}

// The panel is on the screen once its slide has brought it within a unit of its open place.
bool RequestPanelShown(const Request& panel) {
  // The open place is held by the UI manager, so without one the panel counts as not shown. The
  // caller must already have checked that the request panel exists.
  if (!UIManeger::ins || !panel.gameObject().activeInHierarchy()) return false;
  const auto d = panel.transform().position() - UIManeger::ins->targetPos;
  // Both distances must be strictly below 1: an offset of (0.9, -0.9) counts as shown, (1, 0) does
  // not. Depth is ignored.
  return std::abs(d.x) < 1 && std::abs(d.y) < 1;
}

// Needs the whole chain of parents to be active, so a card under a switched-off canvas is not
// shown. A missing object counts as hidden.
bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

// A missing or hidden line gives null, while a visible line without text gives an empty string, so
// the two stay distinct.
nlohmann::json ShownLine(const platform::Ref<platform::Text>& line) {
  return line && line->gameObject().activeInHierarchy() ? nlohmann::json(line->text) : nlohmann::json();
}

// Gives null as a whole while the card is missing or hidden; once it shows, each line is judged
// separately and may still be null.
nlohmann::json Results() {
  const DayResults* results = DayResults::ins.get();
  if (!results || !Shown(results->card)) return nullptr;
  return {{"rewards", ShownLine(results->rewards)},
          {"coins", ShownLine(results->coins)},
          {"nextMap", ShownLine(results->nextMap)},
          {"power", ShownLine(results->powerNotice)},
          {"offer", ShownLine(results->offer)}};
}

// Each block depends on its own manager, and a missing manager leaves its keys out instead of
// writing null. Within a present block, null means there is nothing on show.
void AddDayState(platform::World& world, nlohmann::json& state) {
  if (ScrewManeger::Maneger) {
    const ScrewManeger& screws = *ScrewManeger::Maneger;
    state["mapScrews"] = {
        {"sumscrew", screws.sumscrew}, {"collected", screws.totalscrewhadtake}, {"lying", LyingScrews(screws)}};
  }
  if (Request::RequestManager) {
    const Request& panel = *Request::RequestManager;
    nlohmann::json gauges = nlohmann::json::array();
    // An unset gauge is written as 0.0 rather than skipped, so later gauges keep their index.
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
    state["results"] = Results();
    // The dialog component is looked up just while its object is visible, so a hidden dialog with
    // old text in it gives a null offer.
    const Dialog* dialog = Shown(ui.DiaLog) ? ui.DiaLog->GetComponent<Dialog>() : nullptr;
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

}  // namespace reference_state::state_day

namespace reference_state::state_progression {

using nlohmann::json;
using platform::PrefsStore;

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }
json Position(const platform::Vec3& p) { return {{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"z", Rounded(p.z)}}; }
// Tests the object's own switch and not its parents', unlike Shown in the day state. An icon that
// is on under a closed panel therefore still counts as showing.
bool Showing(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

// Walks depth first, testing an object before its children, and returns the first match in child
// order. Active state is not tested, so a switched-off zone is found as well. Null means that no
// object in the subtree has the component.
const platform::GameObject* FindUpgradeZone(const platform::GameObject& object) {
  if (object.GetComponent<Upgrade>()) return &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (const auto* found = FindUpgradeZone(object.transform.GetChild(i).gameObject)) return found;
  return nullptr;
}

void AddUpgrades(json& state) {
  if (GameManager::Maneger && GameManager::Maneger->day) {
    const auto* zone = FindUpgradeZone(*GameManager::Maneger->day);
    // A day without a zone gives null, while having no day at all leaves the key out.
    state["upgradeZone"] = zone ? Position(zone->transform.position()) : json();
  }
  if (!UpdateScript::UpdateManager) return;
  const UpdateScript& panel = *UpdateScript::UpdateManager;
  json prices = json::array(), bars = json::array(), maxima = json::array(), controls = json::array();
  // The four arrays are filled in step, with "" or 0.0 for an unset reference, so index i means
  // the same upgrade in all of them.
  for (int i = 0; i < 3; ++i) {
    prices.push_back(panel.AssetNeed[i] ? panel.AssetNeed[i]->text : "");
    bars.push_back(panel.Sliders[i] ? Rounded(panel.Sliders[i]->value()) : 0.0);
    maxima.push_back(panel.Sliders[i] ? Rounded(panel.Sliders[i]->maxValue()) : 0.0);
    const bool buy = Showing(panel.Updates[i]);
    const bool free = Showing(panel.UpdateFree[i]);
    // The two buttons are read separately so that a wrong pairing is visible: buy alone gives
    // "buy", free alone "free", both at once "both", neither "none".
    controls.push_back(buy && free ? "both" : buy ? "buy" : free ? "free" : "none");
  }
  state["upgradePanel"] = {{"shown", !panel.turnOff},
                           {"prices", prices},
                           {"bars", bars},
                           {"barMax", maxima},
                           {"controls", controls},
                           {"Dissabled", panel.Dissabled && panel.Dissabled->activeInHierarchy()},
                           {"totalupdate", panel.totalupdate}};
}

void AddBoosts(json& state) {
  if (Boost::BoostManager) {
    const Boost& zone = *Boost::BoostManager;
    state["boostZone"] = Position(zone.transform().position());
  }
  // This object is written even when no boost zone exists: the zone's fields then fall back to 0
  // and false, and the rest is read straight from the saved values. "shown" and "icons" are added
  // just when the boost UI exists.
  json panel = {{"ishasboost", Boost::BoostManager ? Boost::BoostManager->ishasboost : 0},
                {"isopen", Boost::BoostManager && Boost::BoostManager->isopen},
                {"whatboost", PrefsStore::GetInt(keys::whatboost)},
                {"boostArea", Rounded(PrefsStore::GetFloat(keys::boostArea))},
                {"boostSpeed", Rounded(PrefsStore::GetFloat(keys::boostSpeed))},
                {"boostGC", Rounded(PrefsStore::GetFloat(keys::boostGC))}};
  if (BoostUI::BoostUIManager) {
    const BoostUI& ui = *BoostUI::BoostUIManager;
    panel["shown"] = !ui.turnOff;
    json icons = json::array();
    for (const auto& icon : ui.icons) icons.push_back(Showing(icon));
    panel["icons"] = icons;
  }
  state["boost"] = panel;
  if (Vacuum::VacuumManeger && Vacuum::VacuumManeger->collider)
    state["vacuum"] = {{"radius", Rounded(Vacuum::VacuumManeger->collider->radius)}};
  // Must come after the radius, because that assignment replaces the whole "vacuum" object and
  // would drop this field. Without a vacuum, indexing the missing key creates an object that holds
  // "drawing" alone.
  if (SuctionStream::stream) state["vacuum"]["drawing"] = Rounded(SuctionStream::stream->DrawingSeconds());
}

void AddTutorial(json& state) {
  const platform::GameObject* object = platform::SceneManager::Find("Tutorial");
  const Tutorial* tutorial = object ? object->GetComponent<Tutorial>() : nullptr;
  if (!tutorial) return;
  // Stays null when no hint is active. The loop does not stop at a match, so with hints 1 and 3
  // both active the result is 3.
  json hint;
  for (std::size_t i = 0; i < tutorial->tutorial.size(); ++i)
    if (tutorial->tutorial[i] && tutorial->tutorial[i]->activeInHierarchy()) hint = i;
  state["tutorial"] = {{"step", tutorial->currentStep}, {"hint", hint}, {"arrow", Showing(tutorial->arrow)}};
}

// Finds a scene object by name and gives its component, or null if either is missing. Renaming the
// object in the scene therefore drops its data from the state without any error.
template <class T>
const T* Named(const char* name) {
  const platform::GameObject* object = platform::SceneManager::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The goal card decides over the whole "guide" object: without it the meter, the pointer and the
// tip are not written either.
void AddGuide(json& state) {
  const GoalCard* card = Named<GoalCard>("Goal");
  if (!card) return;
  auto fill = [](const platform::Ref<platform::Image>& image) { return image ? Rounded(image->fillAmount()) : 0.0; };
  // Without a request manager this is -1, and a negative index becomes a null goal. Otherwise the
  // zero-based index is written one higher, so request 0 appears as goal 1.
  const int request =
      Request::RequestManager ? GoalCard::CurrentRequest(Request::RequestManager->isRequestChecked) : -1;
  json guide = {{"goal", request >= 0 ? json(request + 1) : json()}, {"gauge", fill(card->gauge)}};
  // The meter's two keys are left out when there is no meter; a meter lacking its text gives an
  // empty string instead.
  if (const CapacityMeter* meter = Named<CapacityMeter>("CapacityMeter")) {
    guide["meter"] = fill(meter->fill);
    guide["meterText"] = meter->value ? meter->value->text : "";
  }
  const GoalPointer* pointer = Named<GoalPointer>("GoalPointer");
  // A missing pointer and one without a goal both give null. A goal that is neither None nor Cart
  // is written as "client", so a new goal value would also come out that way until it gets its own
  // case.
  guide["pointer"] = !pointer || pointer->goal() == GoalPointer::Goal::None ? json()
                     : pointer->goal() == GoalPointer::Goal::Cart           ? json("cart")
                                                                            : json("client");
  const FirstDayTips* tips = Named<FirstDayTips>("Tips");
  guide["tip"] = tips && tips->shown() != FirstDayTips::Tip::None ? json(FirstDayTips::Text(tips->shown())) : json();
  state["guide"] = guide;
}

// Without a settings object the pause flag and the vibration count are left out too, although
// neither is read from it.
void AddSettings(json& state) {
  const platform::GameObject* object = platform::SceneManager::Find("Settings");
  const Setting* setting = object ? object->GetComponent<Setting>() : nullptr;
  if (!setting) return;
  // A switch is drawn by two objects of which one should be showing. Just the first gives "on",
  // just the second "off"; both or neither gives "mixed", which exposes a half-done toggle.
  auto look = [](const platform::Ref<platform::GameObject>& on, const platform::Ref<platform::GameObject>& off) {
    return Showing(on) && !Showing(off) ? "on" : Showing(off) && !Showing(on) ? "off" : "mixed";
  };
  state["settings"] = {{"open", Showing(setting->CanvasSetting)},
                       {"music", look(setting->Sound, setting->DissSound)},
                       {"effects", look(setting->Sfx, setting->DissSfx)}};
  // The vibration switch is looked for on the same object as the settings. It is added after
  // "settings" has been assigned, since that assignment would overwrite it.
  if (const auto* vibration = object->GetComponent<VibrationSwitch>())
    state["settings"]["vibration"] = look(vibration->on, vibration->off);
  state["paused"] = platform::Time::TimeScale() == 0;
  state["vibrations"] = platform::World::Current().vibrations();
}

// The five parts write separate top-level keys, so none relies on another having run first.
void AddProgression(json& state) {
  AddUpgrades(state);
  AddBoosts(state);
  AddTutorial(state);
  AddGuide(state);
  AddSettings(state);
}

}  // namespace reference_state::state_progression

namespace reference_state {
namespace game_state {

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Collects bushes depth first as [x, z, level]. An inactive object ends its branch, which loses
// nothing because its children cannot be active in the hierarchy either. Children are visited even
// below an object that is itself a bush.
void CollectLyingBushes(const platform::GameObject& object, nlohmann::json& out) {
  if (!object.activeInHierarchy()) return;
  if (const auto* bush = object.GetComponent<Bush>()) {
    const auto* collider = object.GetComponent<platform::Collider>();
    // A cleaned bush stays active while it shrinks away, but its collider is already off, so the
    // collider and not the active flag tells whether it still lies there.
    if (collider && collider->enabled()) {
      const auto p = object.transform.position();
      out.push_back({Rounded(p.x), Rounded(p.z), bush->level});
    }
  }
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectLyingBushes(object.transform.GetChild(i).gameObject, out);
}

nlohmann::json Position(const platform::Vec3& p) {
  return {{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"z", Rounded(p.z)}};
}

// Coins thrown and waiting on the ground: active, with their pickup trigger still on.
nlohmann::json LyingCoins(const Throwpoint& spawner) {
  nlohmann::json lying = nlohmann::json::array();
  for (const auto& coin : spawner.prefabMoneyPool) {
    // The pool may hold empty slots and coins not in use; both are skipped, so the list's indexes
    // are not pool indexes.
    if (!coin || !coin->activeInHierarchy()) continue;
    const auto* trigger = coin->GetComponent<platform::Collider>();
    if (trigger && trigger->enabled()) lying.push_back(Position(coin->transform.position()));
  }
  return lying;
}

// The same first-match, depth-first search as for the upgrade zone, again without regard to
// whether the object is active.
const platform::GameObject* FindDustBox(const platform::GameObject& object) {
  if (object.GetComponent<Dustbox>()) return &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (const auto* found = FindDustBox(object.transform.GetChild(i).gameObject)) return found;
  return nullptr;
}

// Adds money, coins, cart, drop zone, camera and day label, each from its own manager. A present
// day without a dust box gives a null "dropZone"; without a day the key is absent.
void AddDisposal(nlohmann::json& state) {
  if (AssetManeger::Maneger) {
    const AssetManeger& wallet = *AssetManeger::Maneger;
    state["money"] = wallet.money;
    state["screws"] = wallet.screw;
    state["moneyhadtake"] = wallet.moneyhadtake;
  }
  if (Throwpoint::throwpoint) {
    const Throwpoint& spawner = *Throwpoint::throwpoint;
    state["budget"] = {{"moneycanspawn", Rounded(spawner.moneycanspawn)},
                       {"moneyspawn", Rounded(spawner.moneyspawn)},
                       {"spawning", spawner.isSpawningMoney}};
    state["coins"] = LyingCoins(spawner);
  }
  if (Carry::CarryManager) {
    state["cart"] = Carry::CarryManager->canClean ? "home" : "away";
    state["cartZone"] = Position(Carry::CarryManager->transform().position());
  }
  if (GameManager::Maneger && GameManager::Maneger->day) {
    const auto* dustBox = FindDustBox(*GameManager::Maneger->day);
    state["dropZone"] = dustBox ? Position(dustBox->transform.position()) : nlohmann::json();
  }
  if (camerafix::CameraManager && camerafix::CameraManager->virtualCamera) {
    // The camera may have no framing component, in which case "camera" is left out.
    if (const auto* framing = camerafix::CameraManager->virtualCamera->GetFramingTransposer())
      state["camera"] = {{"screenY", Rounded(framing->screenY)}, {"cameraDistance", Rounded(framing->cameraDistance)}};
  }
  if (Day::Maneger) {
    if (const auto* label = Day::Maneger->gameObject().GetComponent<platform::Text>()) state["day"] = label->text;
  }
}

}  // namespace game_state

// Builds the whole state afresh on each call and keeps nothing between calls. Most values come
// from static managers and some from the passed world, so that world must be the current one for
// them to describe the same game. The JSON object sorts its keys, so the order of these blocks
// does not affect the output.
nlohmann::json ReferenceGameState(platform::World& world) {
  using namespace game_state;
  nlohmann::json state;
  state["scene"] = world.activeScene().name;
  state["time"] = Rounded(world.gameTime());
  state["frame"] = world.frameCount();
  if (Loading::ins) state["map"] = Loading::ins->Daytotal;
  if (Player::PlayerManager) {
    const auto p = Player::PlayerManager->transform().position();
    state["player"] = {{"x", Rounded(p.x)}, {"z", Rounded(p.z)}, {"total", Rounded(Player::PlayerManager->total)}};
  }
  if (Pump::PumpManeger) {
    const Pump& pump = *Pump::PumpManeger;
    state["pump"] = {{"mass", Rounded(pump.mass)},
                     {"massmax", Rounded(pump.massmax)},
                     {"bushindex", pump.bushindex},
                     {"bags", pump.prefabBags.size()}};
  }
  if (Full::full) state["full"] = Full::full->isfull;
  if (PlayerManeger::Maneger) {
    const PlayerManeger& m = *PlayerManeger::Maneger;
    state["levels"] = {{"power", m.PumpLv}, {"range", m.VacuumLv}, {"capacity", m.GarbageCapacityLv}};
    state["models"] = {{"pump", m.pumpIndex}, {"vacuum", m.vacuumIndex}};
  }
  // All three are needed: the totals come from the bush manager, while the lying bushes are found
  // by walking the day's objects. The two sources are independent, so a disagreement between them
  // shows up in the state.
  if (BushManeger::Maneger && GameManager::Maneger && GameManager::Maneger->day) {
    nlohmann::json lying = nlohmann::json::array();
    CollectLyingBushes(*GameManager::Maneger->day, lying);
    state["bushes"] = {{"total", BushManeger::Maneger->sumbush},
                       {"cleaned", BushManeger::Maneger->totalbushhadclean},
                       {"lying", lying}};
  }
  AddDisposal(state);
  state_ads::AddAdsState(state);
  state_progression::AddProgression(state);
  state_day::AddDayState(world, state);
  return state;
}

}  // namespace reference_state
