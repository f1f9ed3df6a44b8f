// GameData: the content data files, read and checked once at start-up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/rendering.h"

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

struct MapData {
  float size;
  platform::Color groundColor;
  int density;
  std::vector<PlacedBush> bushes;
  std::vector<BushGroup> groups;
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
};

struct GameData {
  BushData bushes;
  EquipmentData equipment;
  GameSettings game;
  std::vector<MapData> maps;
};

inline constexpr int kMapCount = 10;
inline constexpr int kModelCount = 5;

// Reads every data file; a missing or malformed one is a ContentError naming file and field.
GameData LoadGameData();
// The parts, for tests that feed broken files.
BushData ReadBushes(const class ContentFile& file);
MapData ReadMap(const class ContentFile& file, const BushData& bushes);

}  // namespace content
