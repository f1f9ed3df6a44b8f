/*
 * Writes the spending and guidance fields of the state line into an object the caller has already
 * opened. AddProgression runs the sections in a fixed order, which is also the order of their
 * keys. Upgrades and boosts come from the static managers and the saved prefs, the rest mainly
 * from objects in from.found, while from.parts decides whether the vacuum, tutorial, guide and
 * settings are written. Nothing is kept between calls, so each line shows the game as it stands.
 */
#include "app/state/state_progression.h"

#include "app/state/state_values.h"
#include "cleaning/Vacuum.h"
#include "engine/world.h"
#include "flow/GameManager.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/CapacityMeter.h"
#include "presentation/GoalCard.h"
#include "presentation/GoalPointer.h"
#include "presentation/Setting.h"
#include "presentation/SuctionStream.h"
#include "presentation/VibrationSwitch.h"
#include "progression/Boost.h"
#include "progression/BoostUI.h"
#include "progression/FirstDayTips.h"
#include "progression/Request.h"
#include "progression/Tutorial.h"
#include "progression/UpdateScript.h"
#include "saved/SavedKeys.h"

namespace app {
namespace {

using platform::PrefsStore;

// Looks at the object's own switch only: one that is on under a hidden parent still counts as
// showing. A null reference counts as hidden.
bool Showing(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

void AddUpgrades(const StateSources& from, JsonOut& out) {
  // The key appears only by day. By day, a map without an upgrade zone gives null rather than no
  // key.
  if (GameManager::Maneger && GameManager::Maneger->day) {
    out.Key("upgradeZone");
    WritePositionOrNull(from.found.upgradeZone(), out);
  }
  if (!UpdateScript::UpdateManager) return;
  const UpdateScript& panel = *UpdateScript::UpdateManager;
  out.Key("upgradePanel");
  out.BeginObject();
  out.Member("shown", !panel.turnOff);
  out.Key("prices");
  out.BeginArray();
  // A missing label still writes an empty string, so that each price keeps the index of its entry
  // in AssetNeed.
  for (const auto& price : panel.AssetNeed) out.String(price ? price->text : "");
  out.EndArray();
  out.Key("bars");
  out.BeginArray();
  for (const auto& slider : panel.Sliders) out.Double(slider ? Rounded(slider->value()) : 0.0);
  out.EndArray();
  // Walks the same sliders in the same order as bars, so barMax[i] is the top of bars[i].
  out.Key("barMax");
  out.BeginArray();
  for (const auto& slider : panel.Sliders) out.Double(slider ? Rounded(slider->maxValue()) : 0.0);
  out.EndArray();
  out.Key("controls");
  out.BeginArray();
  // Both lists are read at 0, 1 and 2 without a size check, so they must hold at least three
  // entries.
  for (std::size_t i = 0; i < 3; ++i) {
    const bool buy = Showing(panel.Updates[i]);
    const bool free = Showing(panel.UpdateFree[i]);
    // Folds two buttons into one word: buy on and free off gives "buy", both off gives "none".
    out.String(buy && free ? "both" : buy ? "buy" : free ? "free" : "none");
  }
  out.EndArray();
  // Unlike Showing, this asks for the parents to be on as well.
  out.Member("Dissabled", panel.Dissabled && panel.Dissabled->activeInHierarchy());
  out.Member("totalupdate", panel.totalupdate);
  out.EndObject();
}

void AddBoosts(const StateSources& from, JsonOut& out) {
  if (Boost::BoostManager) {
    out.Key("boostZone");
    WritePosition(Boost::BoostManager->transform().position(), out);
  }
  // Written even without a Boost manager, since the prefs below can be read without one; the
  // manager's own two fields then fall back to 0 and false.
  out.Key("boost");
  out.BeginObject();
  out.Member("ishasboost", Boost::BoostManager ? Boost::BoostManager->ishasboost : 0);
  out.Member("isopen", Boost::BoostManager && Boost::BoostManager->isopen);
  out.Member("whatboost", PrefsStore::GetInt(keys::whatboost));
  out.Member("boostArea", Rounded(PrefsStore::GetFloat(keys::boostArea)));
  out.Member("boostSpeed", Rounded(PrefsStore::GetFloat(keys::boostSpeed)));
  out.Member("boostGC", Rounded(PrefsStore::GetFloat(keys::boostGC)));
  if (BoostUI::BoostUIManager) {
    const BoostUI& ui = *BoostUI::BoostUIManager;
    out.Member("shown", !ui.turnOff);
    out.Key("icons");
    out.BeginArray();
    for (const auto& icon : ui.icons) out.Bool(Showing(icon));
    out.EndArray();
  }
  out.EndObject();
  // Leaves the whole function, so a field that doesn't belong to the vacuum has to go above this
  // line.
  if (!from.parts.Has(StatePart::Vacuum)) return;
  const bool radius = Vacuum::VacuumManeger && Vacuum::VacuumManeger->collider;
  // The object is opened only when it will have at least one member; radius also guards the two
  // pointers followed below.
  if (radius || SuctionStream::stream) {
    out.Key("vacuum");
    out.BeginObject();
    if (radius) out.Member("radius", Rounded(Vacuum::VacuumManeger->collider->radius));
    if (SuctionStream::stream) out.Member("drawing", Rounded(SuctionStream::stream->DrawingSeconds()));
    out.EndObject();
  }
}

void AddTutorial(const StateSources& from, JsonOut& out) {
  const platform::GameObject* object = from.found.tutorial();
  const Tutorial* tutorial = object ? object->GetComponent<Tutorial>() : nullptr;
  if (!tutorial) return;
  out.Key("tutorial");
  out.BeginObject();
  out.Member("step", tutorial->currentStep);
  out.Key("hint");
  std::size_t hint = 0;
  bool hinted = false;
  // Runs to the end without stopping, so the last active entry wins: with 1 and 3 active, the hint
  // is 3.
  for (std::size_t i = 0; i < tutorial->tutorial.size(); ++i)
    if (tutorial->tutorial[i] && tutorial->tutorial[i]->activeInHierarchy()) {
      hint = i;
      hinted = true;
    }
  // A separate flag is needed because 0 is a valid hint index.
  if (hinted)
    out.Value(hint);
  else
    out.Null();
  out.Member("arrow", Showing(tutorial->arrow));
  out.EndObject();
}

// A missing image reads as 0, the same as an empty one.
double FillOf(const platform::Ref<platform::Image>& image) { return image ? Rounded(image->fillAmount()) : 0.0; }

void AddGuide(const StateSources& from, JsonOut& out) {
  const platform::GameObject* cardObject = from.found.goalCard();
  const GoalCard* card = cardObject ? cardObject->GetComponent<GoalCard>() : nullptr;
  // The goal card decides for the whole section: without it the meter, pointer and tip are left
  // out too.
  if (!card) return;
  out.Key("guide");
  out.BeginObject();
  out.Key("goal");
  const int request =
      Request::RequestManager ? GoalCard::CurrentRequest(Request::RequestManager->isRequestChecked) : -1;
  // Requests count from 0 in the code and from 1 in the line, so request 0 is written as 1; a
  // negative one, as when there is no manager, becomes null.
  if (request >= 0)
    out.Value(request + 1);
  else
    out.Null();
  out.Member("gauge", FillOf(card->gauge));
  const platform::GameObject* meterObject = from.found.capacityMeter();
  // Without a meter both its keys are missing, whereas the pointer and tip below keep their keys
  // and write null.
  if (const CapacityMeter* meter = meterObject ? meterObject->GetComponent<CapacityMeter>() : nullptr) {
    out.Member("meter", FillOf(meter->fill));
    out.Member("meterText", meter->value ? meter->value->text : "");
  }
  const platform::GameObject* pointerObject = from.found.goalPointer();
  const GoalPointer* pointer = pointerObject ? pointerObject->GetComponent<GoalPointer>() : nullptr;
  out.Key("pointer");
  // Any goal other than None and Cart is written as "client", so a new Goal value would need its
  // own case here.
  if (pointer && pointer->goal() != GoalPointer::Goal::None)
    out.String(pointer->goal() == GoalPointer::Goal::Cart ? "cart" : "client");
  else
    out.Null();
  const platform::GameObject* tipsObject = from.found.tips();
  const FirstDayTips* tips = tipsObject ? tipsObject->GetComponent<FirstDayTips>() : nullptr;
  out.Key("tip");
  // The tip's own text is written, so rewording a tip changes the state line.
  if (tips && tips->shown() != FirstDayTips::Tip::None)
    out.String(FirstDayTips::Text(tips->shown()));
  else
    out.Null();
  out.EndObject();
}

void AddSettings(const StateSources& from, JsonOut& out) {
  const platform::GameObject* object = from.found.settings();
  const Setting* setting = object ? object->GetComponent<Setting>() : nullptr;
  if (!setting) return;
  // Each setting has two objects, one for either state. Exactly one showing gives "on" or "off";
  // both or neither gives "mixed".
  auto look = [](const platform::Ref<platform::GameObject>& on, const platform::Ref<platform::GameObject>& off) {
    return Showing(on) && !Showing(off) ? "on" : Showing(off) && !Showing(on) ? "off" : "mixed";
  };
  out.Key("settings");
  out.BeginObject();
  out.Member("open", Showing(setting->CanvasSetting));
  out.Member("music", look(setting->Sound, setting->DissSound));
  out.Member("effects", look(setting->Sfx, setting->DissSfx));
  // Looked up on the same object as Setting; without the component the key is left out.
  if (const auto* vibration = object->GetComponent<VibrationSwitch>())
    out.Member("vibration", look(vibration->on, vibration->off));
  out.EndObject();
}

// Whether the game stands still and the vibrations asked for, beside the settings window that
// does both.
void AddPause(const StateSources& from, JsonOut& out) {
  const platform::GameObject* object = from.found.settings();
  // Needs the settings window as AddSettings does, but not the Settings part, so these two fields
  // are written even when that part wasn't asked for.
  if (!object || !object->GetComponent<Setting>()) return;
  // Only a scale of exactly 0 counts as paused; slowed time does not.
  out.Member("paused", platform::Time::TimeScale() == 0);
  out.Member("vibrations", platform::World::Current().vibrations());
}

}  // namespace

// Expects out to be inside an open object, since the sections write keys straight into it.
void AddProgression(const StateSources& from, JsonOut& out) {
  AddUpgrades(from, out);
  AddBoosts(from, out);
  if (from.parts.Has(StatePart::Tutorial)) AddTutorial(from, out);
  if (from.parts.Has(StatePart::Guide)) AddGuide(from, out);
  if (from.parts.Has(StatePart::Settings)) AddSettings(from, out);
  AddPause(from, out);
}

}  // namespace app
