/*
 * Reads the content files into one GameData, checking each value on the way. Each reader walks a
 * file's Fields, copies what it finds into plain structs and calls Fail on the field that breaks a
 * rule, which throws and ends the load. LoadGameData sets the order: bushes and game settings come
 * before the maps, because a map's bush kinds and interlude stage are checked against them. The
 * helpers for points, screws and props also need the map's size, so ReadMap reads that first.
 */
#include "content/readers/game_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "content/readers/content_file.h"
#include "content/readers/embedded_files.h"
#include "platform/number_text.h"

namespace content {
namespace {

// Bounds on what a content file may ask for: wide enough for any map a designer would make,
// tight enough that a slip of the keyboard cannot hang the start or break the physics.
constexpr float kMaxCoordinate = 10000;
constexpr float kMaxObjectSize = 100;
constexpr float kMaxMapSize = 2000;
constexpr std::size_t kMaxScrews = 200;
constexpr std::size_t kMaxProps = 400;
constexpr int kMaxScrewId = 1000000;
constexpr int kMaxBushLevel = 100;
constexpr int kMaxBushMass = 1000;
constexpr int kMaxDensity = 100;
// Caps a single group's count as well as the total for the map.
constexpr int kMaxBushesPerMap = 5000;
// The segments of a bar must fit across the panel at a width a finger can read.
constexpr int kMaxBarLength = 10;

platform::MeshShape ReadShape(const Field& field) {
  static const std::map<std::string, platform::MeshShape> shapes{
      {"cube", platform::MeshShape::Cube},         {"sphere", platform::MeshShape::Sphere},
      {"cylinder", platform::MeshShape::Cylinder}, {"cone", platform::MeshShape::Cone},
      {"capsule", platform::MeshShape::Capsule},   {"disc", platform::MeshShape::Disc}};
  auto it = shapes.find(field.String());
  // Fail does not return, so the iterator below is never the end. The other lookups in these
  // readers rely on this too.
  if (it == shapes.end()) field.Fail("unknown shape '" + field.String() + "'");
  return it->second;
}

EquipmentData ReadEquipment(const ContentFile& file) {
  const Field root = file.root();
  // The values follow the order of EquipmentData's members, so a member added or moved there must
  // be matched here. The two empty lists are filled below, once their lengths are known to be
  // right.
  EquipmentData data{
      root["bag"]["size"].SizeUpTo(kMaxObjectSize), root["bag"]["color"].Color(), {}, {}, root["fullColor"].Color()};
  const Field pumps = root["pumps"];
  const Field vacuums = root["vacuums"];
  if (pumps.Size() != kModelCount) pumps.Fail("expected " + std::to_string(kModelCount) + " pump models");
  if (vacuums.Size() != kModelCount) vacuums.Fail("expected " + std::to_string(kModelCount) + " vacuum models");
  for (std::size_t i = 0; i < pumps.Size(); ++i)
    data.pumps.push_back({pumps[i]["size"].SizeUpTo(kMaxObjectSize), pumps[i]["color"].Color()});
  // A reach of 0 is accepted, whereas every size must be above 0.
  for (std::size_t i = 0; i < vacuums.Size(); ++i)
    data.vacuums.push_back({vacuums[i]["nozzle"].SizeUpTo(kMaxObjectSize), vacuums[i]["color"].Color(),
                            vacuums[i]["reach"].NumberIn(0, kMaxObjectSize)});
  return data;
}

GameSettings ReadGame(const ContentFile& file) {
  const Field root = file.root();
  const Field player = root["player"];
  const Field camera = root["camera"];
  // The values follow the order of GameSettings' members. Braces evaluate them from left to right,
  // so the first bad field in this order is the one reported.
  GameSettings game{player["speed"].PositiveUpTo(100),
                    player["radius"].PositiveUpTo(kMaxObjectSize),
                    player["height"].PositiveUpTo(kMaxObjectSize),
                    player["color"].Color(),
                    camera["pitch"].NumberIn(0, 89),
                    camera["distance"].PositiveUpTo(1000),
                    camera["fieldOfView"].NumberIn(1, 179),
                    root["interludeSeconds"].PositiveUpTo(60),
                    {},
                    {},
                    {}};
  const Field stages = root["stages"];
  for (std::size_t i = 0; i < stages.Size(); ++i) {
    StageData stage{stages[i]["groundColor"].Color(), {}};
    const Field props = stages[i]["props"];
    for (std::size_t p = 0; p < props.Size(); ++p)
      stage.props.push_back(props[p].Vec3In(-kMaxCoordinate, kMaxCoordinate));
    game.stages.push_back(stage);
  }
  // The number of stages later limits the state each map may name, so without a stage no map could
  // pass ReadDay.
  if (game.stages.empty()) stages.Fail("expected at least one stage");
  const Field bars = root["upgradeBars"];
  // The target is a fixed array of three, so the length must match before the loop writes by
  // index.
  if (bars.Size() != game.upgradeBars.size()) bars.Fail("expected three bar lengths: power, range, capacity");
  for (std::size_t i = 0; i < bars.Size(); ++i) game.upgradeBars[i] = bars[i].IntegerIn(1, kMaxBarLength);
  const Field hints = root["tutorialHints"];
  // Positions are kept in step order, so a missing one would shift all those after it.
  if (hints.Size() != kTutorialSteps) hints.Fail("expected " + std::to_string(kTutorialSteps) + " hint positions");
  for (std::size_t i = 0; i < hints.Size(); ++i)
    game.tutorialHints.push_back(hints[i].Vec3In(-kMaxCoordinate, kMaxCoordinate));
  return game;
}

CartData ReadCart(const Field& cart) {
  CartData data{
      cart["zone"].Vec3In(-kMaxCoordinate, kMaxCoordinate), {}, cart["dump"].Vec3In(-kMaxCoordinate, kMaxCoordinate)};
  const Field path = cart["path"];
  for (std::size_t i = 0; i < path.Size(); ++i) data.path.push_back(path[i].Vec3In(-kMaxCoordinate, kMaxCoordinate));
  // The first waypoint is home, so a second is the least that gives the cart somewhere to go.
  if (data.path.size() < 2) path.Fail("expected at least two waypoints, home first");
  return data;
}

// Turns the camera direction from its name into the enum and checks the state as an index into the
// interlude stages.
DaySettings ReadDay(const Field& day, std::size_t stageCount) {
  static const std::map<std::string, camerafix::select> directions{{"none", camerafix::select::none},
                                                                   {"up", camerafix::select::up},
                                                                   {"left", camerafix::select::left},
                                                                   {"right", camerafix::select::right}};
  const Field changeCam = day["changeCam"];
  auto direction = directions.find(changeCam.String());
  if (direction == directions.end()) changeCam.Fail("expected none, up, left or right");
  DaySettings settings{day["ischangeScene"].Boolean(), day["state"].Integer(), direction->second};
  // With three stages, 0, 1 and 2 pass, while -1 and 3 are refused. The sign is tested before the
  // cast to an unsigned type.
  if (settings.state < 0 || static_cast<std::size_t>(settings.state) >= stageCount)
    day["state"].Fail("no interlude stage " + std::to_string(settings.state));
  return settings;
}

// Somewhere the cleaner can walk to: inside the fence, which stands at the map's edge.
platform::Vec3 PointOnMap(const Field& field, float size) {
  const platform::Vec3 point = field.Vec3In(-kMaxCoordinate, kMaxCoordinate);
  constexpr float kMargin = 1;
  // The map is centred on the origin, so half its size is the distance to the fence. A size of 40
  // gives 20 - 1 = 19: x = 19 passes and x = 19.5 fails. Below a size of 2 the reach is negative
  // and no point passes.
  const float reach = size * 0.5f - kMargin;
  // Only x and z are held to the fence; the height has just the general coordinate limit. Written
  // as a negated test, it would refuse a NaN too, since comparisons with NaN are false.
  if (!(std::abs(point.x) <= reach && std::abs(point.z) <= reach)) {
    field.Fail("must lie inside the fence: x and z within " + platform::NumberText(reach) + " of the centre");
  }
  return point;
}

// At least one screw (the screw request needs something to collect), ids unique.
std::vector<PlacedScrew> ReadScrews(const Field& screws, float size) {
  std::vector<PlacedScrew> placed;
  // Checked before the loop, which compares each id with all earlier ones; 200 screws make at most
  // 19900 comparisons.
  if (screws.Size() > kMaxScrews) screws.Fail("expected at most " + std::to_string(kMaxScrews) + " screws");
  for (std::size_t i = 0; i < screws.Size(); ++i) {
    const int id = screws[i]["id"].IntegerIn(0, kMaxScrewId);
    for (const PlacedScrew& other : placed)
      if (other.id == id) screws[i]["id"].Fail("screw id " + std::to_string(id) + " is used twice");
    placed.push_back({id, PointOnMap(screws[i]["position"], size)});
  }
  if (placed.empty()) screws.Fail("expected at least one screw");
  return placed;
}

// Unlike the screws, an empty list is accepted. The kinds allowed are those PropKinds() lists, and
// positions must lie inside the fence.
std::vector<PlacedProp> ReadProps(const Field& props, float size) {
  if (props.Size() > kMaxProps) props.Fail("expected at most " + std::to_string(kMaxProps) + " props");
  std::vector<PlacedProp> placed;
  for (std::size_t i = 0; i < props.Size(); ++i) {
    const Field prop = props[i];
    const std::string kind = prop["kind"].String();
    const auto& kinds = PropKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      prop["kind"].Fail("unknown prop kind '" + kind + "'");
    // The turn may be left out and is then 0; when given, it is checked like any other number.
    const float turn = prop.Has("turn") ? prop["turn"].NumberIn(-360, 360) : 0.0f;
    placed.push_back({kind, PointOnMap(prop["position"], size), turn});
  }
  return placed;
}

// An application key of the ad network: exactly 8 hexadecimal characters.
std::string AdKey(const Field& field) {
  const std::string key = field.String();
  // The character is taken as unsigned because isxdigit is undefined for negative values, which a
  // plain char can hold.
  const bool hex = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (key.size() != 8 || !hex) field.Fail("expected 8 hexadecimal characters");
  return key;
}

std::string AttributionToken(const Field& field) {
  const std::string token = field.String();
  const bool plain = std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c); });
  // all_of is true for an empty text, so emptiness needs its own test.
  if (token.empty() || token.size() > 64 || !plain) field.Fail("expected 1 to 64 letters or digits");
  return token;
}

}  // namespace

BushData ReadBushes(const ContentFile& file) {
  const Field root = file.root();
  BushData data{root["colliderRadius"].PositiveUpTo(kMaxObjectSize), root["darkColor"].Color(), {}};
  const Field kinds = root["kinds"];
  // Looks up these names only, so a new kind must be added here before its entry is read. A kind
  // may be absent, but a map that uses an absent one is refused in ReadMap.
  for (const std::string name : {"leaves", "litter", "junk", "scrap", "sludge"}) {
    if (!kinds.Has(name)) continue;
    const Field kind = kinds[name];
    data.kinds[name] = {kind["level"].NumberIn(0, kMaxBushLevel), kind["mass"].IntegerIn(1, kMaxBushMass),
                        ReadShape(kind["shape"]), kind["size"].SizeUpTo(kMaxObjectSize), kind["color"].Color()};
  }
  if (data.kinds.empty()) kinds.Fail("expected at least one bush kind");
  return data;
}

MapData ReadMap(const ContentFile& file, const BushData& bushes, std::size_t stageCount) {
  const Field root = file.root();
  // Read ahead of the rest because the screws, the client and the props are placed against it.
  const float mapSize = root["size"].PositiveUpTo(kMaxMapSize);
  // The values follow the order of MapData's members. The empty ones are filled further down:
  // bushes and groups once their kinds can be checked, dustBox and props only if the file has
  // them.
  MapData map{mapSize,
              root["groundColor"].Color(),
              root["density"].Integer(),
              {},
              {},
              ReadCart(root["cart"]),
              std::nullopt,
              root["moneySpawner"].Vec3In(-kMaxCoordinate, kMaxCoordinate),
              root["upgradeZone"].Vec3In(-kMaxCoordinate, kMaxCoordinate),
              root["boostZone"].Vec3In(-kMaxCoordinate, kMaxCoordinate),
              ReadScrews(root["screws"], mapSize),
              {PointOnMap(root["client"]["position"], mapSize), root["client"]["facing"].NumberIn(-360, 360)},
              ReadDay(root["day"], stageCount),
              {}};
  if (root.Has("dustBox")) map.dustBox = root["dustBox"].Vec3In(-kMaxCoordinate, kMaxCoordinate);
  // Density is judged after the whole struct is built, so a bad cart, screw or day is reported
  // before it.
  if (map.density <= 0) root["density"].Fail("must be positive");
  if (map.density > kMaxDensity) root["density"].Fail("must be at most " + std::to_string(kMaxDensity));
  // Returns the name only if it is a key of bushes.kinds, so each kind stored in the map can be
  // looked up there.
  auto kindOf = [&](const Field& field) {
    const std::string kind = field.String();
    if (!bushes.kinds.count(kind)) field.Fail("unknown bush kind '" + kind + "'");
    return kind;
  };
  const Field placed = root["bushes"];
  for (std::size_t i = 0; i < placed.Size(); ++i)
    map.bushes.push_back({kindOf(placed[i]["kind"]), placed[i]["position"].Vec3In(-kMaxCoordinate, kMaxCoordinate)});
  const Field groups = root["groups"];
  // A group of count c makes ceil(c) bushes.
  double total = static_cast<double>(map.bushes.size());
  for (std::size_t i = 0; i < groups.Size(); ++i) {
    const Field count = groups[i]["count"];
    map.groups.push_back({kindOf(groups[i]["kind"]), groups[i]["center"].Vec3In(-kMaxCoordinate, kMaxCoordinate),
                          count.NumberIn(0, kMaxBushesPerMap)});
    total += std::ceil(map.groups.back().count);
    // Tested after every group, so the error names the one that crosses the limit. With 4998
    // placed bushes, a count of 2.5 adds 3 and makes 5001, which is refused.
    if (total > kMaxBushesPerMap) count.Fail("more than " + std::to_string(kMaxBushesPerMap) + " bushes on the map");
  }
  // Matters when there are no groups: the loop has then checked nothing, and the placed bushes
  // alone may exceed the limit.
  if (total > kMaxBushesPerMap) placed.Fail("more than " + std::to_string(kMaxBushesPerMap) + " bushes on the map");
  if (root.Has("props")) map.props = ReadProps(root["props"], mapSize);
  return map;
}

// Both ad keys and the token must pass their format checks, or the load fails.
ServiceSettings ReadServices(const ContentFile& file) {
  const Field root = file.root();
  return {AdKey(root["ads"]["appKeyAndroid"]), AdKey(root["ads"]["appKeyIOS"]),
          AttributionToken(root["attribution"]["appToken"])};
}

GameData LoadGameData() { return LoadGameData(EmbeddedFiles()); }

// Each ContentFile is a temporary that lives until its reader returns. Fields refer to the file's
// nodes, so a reader must hand back copied values and never a Field.
GameData LoadGameData(const ContentFile::Files& files) {
  GameData data;
  data.bushes = ReadBushes(ContentFile::Load("bushes.json", files));
  data.equipment = ReadEquipment(ContentFile::Load("equipment.json", files));
  data.game = ReadGame(ContentFile::Load("game.json", files));
  // Maps and themes are appended in index order, so the same index in both lists means the same
  // map.
  for (int i = 0; i < kMapCount; ++i)
    data.maps.push_back(ReadMap(ContentFile::Load("maps/map" + std::to_string(i) + ".json", files), data.bushes,
                                data.game.stages.size()));
  for (int i = 0; i < kMapCount; ++i)
    data.themes.push_back(ReadTheme(ContentFile::Load("themes/map" + std::to_string(i) + ".json", files)));
  data.services = ReadServices(ContentFile::Load("services.json", files));
  return data;
}

}  // namespace content
