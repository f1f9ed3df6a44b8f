/*
 * Adds the upgrade, boost, tutorial and settings fields to the JSON object the caller passes in,
 * read from live game objects and the stored preferences. The sections do not depend on one
 * another. A section whose game object is missing leaves its fields out, except that "boost" is
 * written regardless, since part of it comes from the preferences.
 */
#include "app/core/state_progression.h"

#include <cmath>

#include "cleaning/Vacuum.h"
#include "flow/GameManager.h"
#include "flow/SavedKeys.h"
#include "platform/prefs_store.h"
#include "engine/world.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/Setting.h"
#include "presentation/SuctionStream.h"
#include "presentation/VibrationSwitch.h"
#include "progression/Boost.h"
#include "progression/BoostUI.h"
#include "progression/Tutorial.h"
#include "progression/UpdateScript.h"
#include "progression/Upgrade.h"

namespace app {
namespace {

using nlohmann::json;
using platform::PrefsStore;

// Keeps three decimals, so that floats widened to double print short: 1.23456 becomes 1234.56,
// rounds to 1235 and gives 1.235.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }
json Position(const platform::Vec3& p) { return {{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"z", Rounded(p.z)}}; }
// Asks for the object's own active flag, unlike the activeInHierarchy checks further down. An
// empty reference counts as not showing.
bool Showing(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

// Searches depth first, the object itself before its children in order, so the first Upgrade met
// wins. The result is nullptr when the whole tree has none.
const platform::GameObject* FindUpgradeZone(const platform::GameObject& object) {
  if (object.GetComponent<Upgrade>()) return &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (const auto* found = FindUpgradeZone(object.transform.GetChild(i).gameObject)) return found;
  return nullptr;
}

void AddUpgrades(json& state) {
  if (GameManager::Maneger && GameManager::Maneger->day) {
    const auto* zone = FindUpgradeZone(*GameManager::Maneger->day);
    // A default json prints as null: a null zone means the day has none, while a missing key means
    // there is no current day.
    state["upgradeZone"] = zone ? Position(zone->transform.position()) : json();
  }
  if (!UpdateScript::UpdateManager) return;
  const UpdateScript& panel = *UpdateScript::UpdateManager;
  // The four arrays run in parallel, so index i speaks of the same upgrade in each. Missing parts
  // get an empty or zero entry instead of being skipped, which would shift the later ones.
  json prices = json::array(), bars = json::array(), maxima = json::array(), controls = json::array();
  for (int i = 0; i < 3; ++i) {
    prices.push_back(panel.AssetNeed[i] ? panel.AssetNeed[i]->text : "");
    bars.push_back(panel.Sliders[i] ? Rounded(panel.Sliders[i]->value()) : 0.0);
    maxima.push_back(panel.Sliders[i] ? Rounded(panel.Sliders[i]->maxValue()) : 0.0);
    const bool buy = Showing(panel.Updates[i]);
    const bool free = Showing(panel.UpdateFree[i]);
    // Showing both controls at once, or neither, gets its own word, so a script can tell these
    // states from a plain buy or free.
    controls.push_back(buy && free ? "both" : buy ? "buy" : free ? "free" : "none");
  }
  state["upgradePanel"] = {{"shown", !panel.turnOff}, {"prices", prices},        {"bars", bars},
                           {"barMax", maxima},         {"controls", controls},    {"Dissabled", panel.Dissabled && panel.Dissabled->activeInHierarchy()},
                           {"totalupdate", panel.totalupdate}};
}

void AddBoosts(json& state) {
  if (Boost::BoostManager) {
    const Boost& zone = *Boost::BoostManager;
    state["boostZone"] = Position(zone.transform().position());
  }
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
  // This assigns the whole "vacuum" object, so it has to come before "drawing" is added, or it
  // would wipe that field. If it is skipped, the indexing below creates the object and "drawing"
  // stands alone.
  if (Vacuum::VacuumManeger && Vacuum::VacuumManeger->collider)
    state["vacuum"] = {{"radius", Rounded(Vacuum::VacuumManeger->collider->radius)}};
  if (SuctionStream::stream) state["vacuum"]["drawing"] = Rounded(SuctionStream::stream->DrawingSeconds());
}

void AddTutorial(json& state) {
  const platform::GameObject* object = platform::SceneManager::Find("Tutorial");
  const Tutorial* tutorial = object ? object->GetComponent<Tutorial>() : nullptr;
  if (!tutorial) return;
  // Stays null while no hint is active. The loop runs to the end, so with hints 0 and 2 active the
  // result is 2.
  json hint;
  for (std::size_t i = 0; i < tutorial->tutorial.size(); ++i)
    if (tutorial->tutorial[i] && tutorial->tutorial[i]->activeInHierarchy()) hint = i;
  state["tutorial"] = {{"step", tutorial->currentStep}, {"hint", hint}, {"arrow", Showing(tutorial->arrow)}};
}

void AddSettings(json& state) {
  const platform::GameObject* object = platform::SceneManager::Find("Settings");
  const Setting* setting = object ? object->GetComponent<Setting>() : nullptr;
  // Leaving here also drops "paused" and "vibrations", which are written at the end of this
  // method.
  if (!setting) return;
  auto look = [](const platform::Ref<platform::GameObject>& on, const platform::Ref<platform::GameObject>& off) {
    // Each switch is a pair of objects, and only a pair with exactly one showing has a clear
    // state; both or neither gives "mixed".
    return Showing(on) && !Showing(off) ? "on" : Showing(off) && !Showing(on) ? "off" : "mixed";
  };
  state["settings"] = {{"open", Showing(setting->CanvasSetting)},
                       {"music", look(setting->Sound, setting->DissSound)},
                       {"effects", look(setting->Sfx, setting->DissSfx)}};
  if (const auto* vibration = object->GetComponent<VibrationSwitch>())
    state["settings"]["vibration"] = look(vibration->on, vibration->off);
  // Only a time scale of exactly zero counts as paused; slowed time does not.
  state["paused"] = platform::Time::TimeScale() == 0;
  state["vibrations"] = platform::World::Current().vibrations();
}

}  // namespace

void AddProgression(json& state) {
  AddUpgrades(state);
  AddBoosts(state);
  AddTutorial(state);
  AddSettings(state);
}

}  // namespace app
