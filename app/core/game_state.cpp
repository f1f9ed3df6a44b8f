/*
 * Builds a JSON snapshot of the running game by reading the game's global manager objects.
 * GameState fills in the general keys itself, then hands the same object to AddDisposal and the
 * other Add functions, which put in theirs. A manager that does not exist at the moment is skipped
 * along with its keys, so a reader must expect keys to be missing, for instance while another
 * scene is showing.
 */
#include "app/core/game_state.h"

#include "app/core/state_progression.h"

#include <cmath>

#include "app/core/state_ads.h"
#include "app/core/state_day.h"
#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "disposal/Carry.h"
#include "disposal/Dustbox.h"
#include "disposal/Throwpoint.h"
#include "flow/AssetManeger.h"
#include "flow/Day.h"
#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "presentation/camerafix.h"

namespace app {
namespace {

// Keeps three decimals, so that float noise does not clutter the output: 1.23456 becomes 1235 /
// 1000 = 1.235.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Walks the object tree depth first and appends one [x, z, level] row for each bush found. An
// inactive object ends the search of its whole branch, because its children cannot be active in
// the hierarchy either.
void CollectLyingBushes(const platform::GameObject& object, nlohmann::json& out) {
  if (!object.activeInHierarchy()) return;
  if (const auto* bush = object.GetComponent<Bush>()) {
    const auto* collider = object.GetComponent<platform::Collider>();
    // A bush without an enabled collider gets no row, but the walk still goes on into its
    // children.
    if (collider && collider->enabled()) {
      const auto p = object.transform.position();
      out.push_back({Rounded(p.x), Rounded(p.z), bush->level});
    }
  }
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectLyingBushes(object.transform.GetChild(i).gameObject, out);
}

nlohmann::json Position(const platform::Vec3& p) { return {{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"z", Rounded(p.z)}}; }

// Coins thrown and waiting on the ground: active, with their pickup trigger still on.
nlohmann::json LyingCoins(const Throwpoint& spawner) {
  nlohmann::json lying = nlohmann::json::array();
  for (const auto& coin : spawner.prefabMoneyPool) {
    // The pool may hold empty slots and coins not in use; both are passed over.
    if (!coin || !coin->activeInHierarchy()) continue;
    const auto* trigger = coin->GetComponent<platform::Collider>();
    if (trigger && trigger->enabled()) lying.push_back(Position(coin->transform.position()));
  }
  return lying;
}

// Returns the first object with a Dustbox, looking at a parent before its children, or null if the
// tree has none. Unlike the bush walk it does not ask whether objects are active, so a hidden box
// is found too.
const platform::GameObject* FindDustBox(const platform::GameObject& object) {
  if (object.GetComponent<Dustbox>()) return &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    if (const auto* found = FindDustBox(object.transform.GetChild(i).gameObject)) return found;
  return nullptr;
}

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
  // Without a loaded day the dropZone key is absent; with a day that has no Dustbox it is present
  // and null. The null test on the day also guards the dereference below it.
  if (GameManager::Maneger && GameManager::Maneger->day) {
    const auto* dustBox = FindDustBox(*GameManager::Maneger->day);
    state["dropZone"] = dustBox ? Position(dustBox->transform.position()) : nlohmann::json();
  }
  // Each link of this chain may be null, so the camera key appears only when the manager, its
  // virtual camera and the framing part all exist.
  if (camerafix::CameraManager && camerafix::CameraManager->virtualCamera) {
    if (const auto* framing = camerafix::CameraManager->virtualCamera->GetFramingTransposer())
      state["camera"] = {{"screenY", Rounded(framing->screenY)}, {"cameraDistance", Rounded(framing->cameraDistance)}};
  }
  if (Day::Maneger) {
    if (const auto* label = Day::Maneger->gameObject().GetComponent<platform::Text>()) state["day"] = label->text;
  }
}

}  // namespace

// Must be called while the scene's objects are alive, since the managers are read directly and
// nothing is cached between calls. Positions here are ground coordinates, so the player has x and
// z but no height.
nlohmann::json GameState(platform::World& world) {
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
  // The totals come from the manager, while the lying list is gathered afresh from the day's
  // object tree, so both must exist before the key is written.
  if (BushManeger::Maneger && GameManager::Maneger && GameManager::Maneger->day) {
    nlohmann::json lying = nlohmann::json::array();
    CollectLyingBushes(*GameManager::Maneger->day, lying);
    state["bushes"] = {{"total", BushManeger::Maneger->sumbush},
                       {"cleaned", BushManeger::Maneger->totalbushhadclean},
                       {"lying", lying}};
  }
  AddDisposal(state);
  AddAdsState(state);
  AddProgression(state);
  AddDayState(world, state);
  return state;
}

}  // namespace app
