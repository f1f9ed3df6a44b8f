/*
 * Describes a running game as one JSON object, read from the game's singletons and from objects
 * looked up in the scene. The caller refreshes a StateLookups first; WriteGameState then passes
 * the values to a JsonOut, which turns them into text or a tree. In the parts written here a
 * singleton that does not exist leaves its keys out, so a reader must expect missing members.
 * StateReader keeps its lookups between calls, while GameState builds them anew each time.
 */
#include "app/state/game_state.h"

#include "app/state/state_ads.h"
#include "app/state/state_day.h"
#include "app/state/state_progression.h"
#include "app/state/state_values.h"
#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "disposal/Carry.h"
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

// Transform::position() works out the parent's whole matrix each time; bushes mostly share their
// parent with the one before, so its matrix is kept for them (the same sums, the same result).
class SiblingPositions {
public:
  // World position of t. With an unrotated, unscaled parent at (10, 0, 5), a local position of (1,
  // 0, 2) gives (11, 0, 7). The parent is recognised by its address alone, so an instance must not
  // be kept while transforms move or are destroyed.
  platform::Vec3 Of(const platform::Transform& t) {
    const platform::Transform* parent = t.parent();
    if (!parent) return t.localPosition();
    if (parent != parent_) {
      parent_ = parent;
      parentMatrix_ = parent->localToWorldMatrix();
    }
    // The fourth component is 1 so that the matrix's translation counts; with 0 the parent's own
    // place would be lost.
    return platform::Vec3(parentMatrix_ * platform::Vec4(t.localPosition(), 1.0f));
  }

private:
  const platform::Transform* parent_ = nullptr;
  platform::Mat4 parentMatrix_{1.0f};
};

// Writes one [x, z, level] triple for each bush still to be cleaned. The lookups also hold hidden
// bushes, so whether a bush still lies there is tested here for every line.
void LyingBushes(const StateLookups& found, JsonOut& out) {
  out.BeginArray();
  // Made anew for each call, so a parent that has moved since the last line is not read from an
  // old matrix.
  SiblingPositions positions;
  for (const StateLookups::BushFound& bush : found.bushes()) {
    if (!bush.object->activeInHierarchy() || !bush.collider || !bush.collider->enabled()) continue;
    const auto p = positions.Of(bush.object->transform);
    out.BeginArray();
    out.Double(Rounded(p.x));
    out.Double(Rounded(p.z));
    out.Value(bush.bush->level);
    out.EndArray();
  }
  out.EndArray();
}

// Coins thrown and waiting on the ground: active, with their pickup trigger still on.
void LyingCoins(const Throwpoint& spawner, JsonOut& out) {
  out.BeginArray();
  for (const auto& coin : spawner.prefabMoneyPool) {
    // A pool slot may be empty or hold a coin that is not in use.
    if (!coin || !coin->activeInHierarchy()) continue;
    const auto* trigger = coin->GetComponent<platform::Collider>();
    if (trigger && trigger->enabled()) WritePosition(coin->transform.position(), out);
  }
  out.EndArray();
}

// Writes the player, pump, upgrade levels, models and bushes straight into the open top-level
// object. Each block tests its own singleton, so one can be missing without affecting the others.
void AddPlayer(const StateSources& from, JsonOut& out) {
  if (Player::PlayerManager) {
    const auto p = Player::PlayerManager->transform().position();
    out.Key("player");
    out.BeginObject();
    out.Member("x", Rounded(p.x));
    out.Member("z", Rounded(p.z));
    out.Member("total", Rounded(Player::PlayerManager->total));
    out.EndObject();
  }
  if (Pump::PumpManeger && from.parts.Has(StatePart::Pump)) {
    const Pump& pump = *Pump::PumpManeger;
    out.Key("pump");
    out.BeginObject();
    out.Member("mass", Rounded(pump.mass));
    out.Member("massmax", Rounded(pump.massmax));
    out.Member("bushindex", pump.bushindex);
    out.Member("bags", pump.prefabBags.size());
    out.EndObject();
  }
  if (Full::full) out.Member("full", Full::full->isfull);
  if (PlayerManeger::Maneger) {
    const PlayerManeger& m = *PlayerManeger::Maneger;
    out.Key("levels");
    out.BeginObject();
    out.Member("power", m.PumpLv);
    out.Member("range", m.VacuumLv);
    out.Member("capacity", m.GarbageCapacityLv);
    out.EndObject();
    out.Key("models");
    out.BeginObject();
    out.Member("pump", m.pumpIndex);
    out.Member("vacuum", m.vacuumIndex);
    out.EndObject();
  }
  // The day is tested as well because the bushes were collected by walking that map; without one
  // there is no list to report.
  if (BushManeger::Maneger && GameManager::Maneger && GameManager::Maneger->day) {
    out.Key("bushes");
    out.BeginObject();
    out.Member("total", BushManeger::Maneger->sumbush);
    out.Member("cleaned", BushManeger::Maneger->totalbushhadclean);
    out.Key("lying");
    LyingBushes(from.found, out);
    out.EndObject();
  }
}

// Writes the wallet, coins, cart, drop zone, camera and day label, again each behind its own test.
void AddDisposal(const StateSources& from, JsonOut& out) {
  if (AssetManeger::Maneger) {
    const AssetManeger& wallet = *AssetManeger::Maneger;
    out.Member("money", wallet.money);
    out.Member("screws", wallet.screw);
    out.Member("moneyhadtake", wallet.moneyhadtake);
  }
  if (Throwpoint::throwpoint) {
    const Throwpoint& spawner = *Throwpoint::throwpoint;
    if (from.parts.Has(StatePart::Budget)) {
      out.Key("budget");
      out.BeginObject();
      out.Member("moneycanspawn", Rounded(spawner.moneycanspawn));
      out.Member("moneyspawn", Rounded(spawner.moneyspawn));
      out.Member("spawning", spawner.isSpawningMoney);
      out.EndObject();
    }
    out.Key("coins");
    LyingCoins(spawner, out);
  }
  if (Carry::CarryManager) {
    out.Member("cart", Carry::CarryManager->canClean ? "home" : "away");
    out.Key("cartZone");
    WritePosition(Carry::CarryManager->transform().position(), out);
  }
  // With no map the key is left out. With a map it is written even if no Dustbox was found, in
  // which case dustBox() is null.
  if (GameManager::Maneger && GameManager::Maneger->day) {
    out.Key("dropZone");
    WritePositionOrNull(from.found.dustBox(), out);
  }
  // The camera, its virtual camera and the framing part can each be missing, and the key is
  // written only once all three are there, so it is never left without a value.
  if (camerafix::CameraManager && camerafix::CameraManager->virtualCamera && from.parts.Has(StatePart::Camera)) {
    if (const auto* framing = camerafix::CameraManager->virtualCamera->GetFramingTransposer()) {
      out.Key("camera");
      out.BeginObject();
      out.Member("screenY", Rounded(framing->screenY));
      out.Member("cameraDistance", Rounded(framing->cameraDistance));
      out.EndObject();
    }
  }
  if (Day::Maneger) {
    if (const auto* label = Day::Maneger->gameObject().GetComponent<platform::Text>()) out.Member("day", label->text);
  }
}

}  // namespace

// Needs from.found refreshed for this same world beforehand, since it does not refresh it itself.
// The order of the calls does not show in the result, because members end up sorted by name, but
// each call must close whatever it opens.
void WriteGameState(const StateSources& from, JsonOut& out) {
  platform::World& world = from.world;
  out.BeginObject();
  out.Member("scene", world.activeScene().name);
  out.Member("time", Rounded(world.gameTime()));
  out.Member("frame", world.frameCount());
  if (Loading::ins) out.Member("map", Loading::ins->Daytotal);
  AddPlayer(from, out);
  AddDisposal(from, out);
  AddAdsState(out);
  AddProgression(from, out);
  AddDayState(from, out);
  out.EndObject();
}

// The returned reference is to the reader's own buffer, so the next call overwrites it; copy the
// line to keep it longer.
const std::string& StateReader::Line(platform::World& world) {
  lookups_.Refresh(world);
  text_.Clear();
  WriteGameState({world, lookups_, StateParts::All()}, text_);
  return text_.text();
}

nlohmann::json StateReader::Read(platform::World& world, StateParts parts) {
  lookups_.Refresh(world);
  JsonTree tree;
  WriteGameState({world, lookups_, parts}, tree);
  // root() returns a reference, so without the move the whole tree would be copied.
  return std::move(tree.root());
}

// Walks the scenes on every call, as its lookups start empty; a caller that reads repeatedly saves
// that walk by holding a StateReader.
nlohmann::json GameState(platform::World& world) {
  StateLookups lookups;
  lookups.Refresh(world);
  JsonTree tree;
  WriteGameState({world, lookups, StateParts::All()}, tree);
  return std::move(tree.root());
}

}  // namespace app
