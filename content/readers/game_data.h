// GameData: the content data files, read and checked once at start-up.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/prop_models.h"
#include "content/readers/theme_data.h"
#include "flow/Loading.h"
#include "platform/color.h"
#include "platform/math.h"
#include "platform/rendering.h"
#include "presentation/camerafix.h"

namespace content {

struct BushKind {
  float level;
  int mass;
  platform::MeshShape shape;
  platform::Vec3 size;
  platform::Color color;
};

struct BushData {
  float colliderRadius;
  platform::Color darkColor;
  std::map<std::string, BushKind> kinds;
};

struct PumpLook {
  platform::Vec3 size;
  platform::Color color;
};

struct VacuumLook {
  platform::Vec3 nozzle;
  platform::Color color;
  float reach;
};

struct EquipmentData {
  platform::Vec3 bagSize;
  platform::Color bagColor;
  std::vector<PumpLook> pumps;
  std::vector<VacuumLook> vacuums;
  platform::Color fullColor;
};

struct PlacedBush {
  std::string kind;
  platform::Vec3 position;
};

struct BushGroup {
  std::string kind;
  platform::Vec3 center;
  float count;
};

// The cart's round trip: home is the first waypoint, the dump point lies beyond the last.
struct CartData {
  platform::Vec3 zone;
  std::vector<platform::Vec3> path;
  platform::Vec3 dump;
};

// A screw lying on the map; ids are unique within the map.
struct PlacedScrew {
  int id;
  platform::Vec3 position;
};

// Where the client stands and which way it looks (degrees about the vertical axis).
struct ClientData {
  platform::Vec3 position;
  float facing;
};

// How the day on this map ends and how the map presents itself when first played.
struct DaySettings {
  bool ischangeScene;
  int state;
  camerafix::select changeCam;
};

struct MapData {
  float size;
  platform::Color groundColor;
  int density;
  std::vector<PlacedBush> bushes;
  std::vector<BushGroup> groups;
  CartData cart;
  std::optional<platform::Vec3> dustBox;
  platform::Vec3 moneySpawner;
  platform::Vec3 upgradeZone;
  platform::Vec3 boostZone;
  std::vector<PlacedScrew> screws;
  ClientData client;
  DaySettings day;
  // Optional: the map's setting, drawn around the play area.
  std::vector<PlacedProp> props;
};

struct StageData {
  platform::Color groundColor;
  std::vector<platform::Vec3> props;
};

struct GameSettings {
  float playerSpeed;
  float playerRadius;
  float playerHeight;
  platform::Color playerColor;
  float cameraPitch;
  float cameraDistance;
  float cameraFieldOfView;
  float interludeSeconds;
  std::vector<StageData> stages;
  // Upgrades per tier of power, range and capacity: the upgrade panel's bar lengths.
  std::array<int, 3> upgradeBars;
  // Where the tutorial's world hints stand on the first map, by step; step 4's hint sits on
  // the power buy button instead.
  std::vector<platform::Vec3> tutorialHints;
};

// The advertising network's application keys and the attribution service's app token.
struct ServiceSettings {
  std::string adsAppKeyAndroid;
  std::string adsAppKeyIOS;
  std::string attributionToken;
};

struct GameData {
  BushData bushes;
  EquipmentData equipment;
  GameSettings game;
  std::vector<MapData> maps;
  // Each map's setting, by map index.
  std::vector<ThemeData> themes;
  ServiceSettings services;
};

// The maps that Loading walks through, 0 to its last.
inline constexpr int kMapCount = Loading::kLastMap + 1;
inline constexpr int kModelCount = 5;
inline constexpr int kTutorialSteps = 6;

// Reads every data file; a missing or malformed one is a ContentError naming file and field.
GameData LoadGameData();
// The same from another set of files by name ("maps/map3.json"), as tests and the fuzzer give them.
GameData LoadGameData(const std::map<std::string, std::string_view>& files);
// The parts, for tests that feed broken files.
BushData ReadBushes(const class ContentFile& file);
// stageCount: the interlude stages a map's `state` may name.
MapData ReadMap(const class ContentFile& file, const BushData& bushes, std::size_t stageCount);
ServiceSettings ReadServices(const class ContentFile& file);

}  // namespace content
