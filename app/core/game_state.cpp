#include "app/core/game_state.h"

#include <cmath>

#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "flow/GameManager.h"
#include "flow/Loading.h"
#include "platform/physics.h"

namespace app {
namespace {

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

void CollectLyingBushes(const platform::GameObject& object, nlohmann::json& out) {
  if (!object.activeInHierarchy()) return;
  if (const auto* bush = object.GetComponent<Bush>()) {
    const auto* collider = object.GetComponent<platform::Collider>();
    if (collider && collider->enabled()) {
      const auto p = object.transform.position();
      out.push_back({Rounded(p.x), Rounded(p.z), bush->level});
    }
  }
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectLyingBushes(object.transform.GetChild(i).gameObject, out);
}

}  // namespace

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
  if (BushManeger::Maneger && GameManager::Maneger && GameManager::Maneger->day) {
    nlohmann::json lying = nlohmann::json::array();
    CollectLyingBushes(*GameManager::Maneger->day, lying);
    state["bushes"] = {{"total", BushManeger::Maneger->sumbush},
                       {"cleaned", BushManeger::Maneger->totalbushhadclean},
                       {"lying", lying}};
  }
  return state;
}

}  // namespace app
