#include "content/objects/world_beyond.h"

#include <algorithm>
#include <functional>
#include <map>

#include "content/models/shapes.h"
#include "platform/rendering.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vec3;

// How far the outside ground reaches past the fence: past the farthest ground any camera of the
// game sees, well inside the far plane.
constexpr float kSurroundReach = 140;
// The view looks north over the cleaner's shoulder: on the south side a thing at distance d
// beyond the fence may stand at most this many times d tall, or it would hide him at the fence.
constexpr float kNearSideSlope = 0.8f;
constexpr float kCrestSpacing = 7;

const Color kTrunk{0.45f, 0.3f, 0.18f, 1};
const Color kRoof{0.72f, 0.33f, 0.28f, 1};
const Color kWindow{0.62f, 0.8f, 0.95f, 1};

Color Shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A builder makes one thing of the band's colour at the given scale; its height is listed with it.
// Everything beyond the fence casts no shadow: the shadows' reach is spent on the play area.
using BeyondBuilder = std::function<void(GameObject&, Color, float)>;
// A row runs the whole length of a side as one shape: one thing to draw instead of dozens.
using RowBuilder = std::function<void(GameObject&, Color, float length)>;
struct BeyondKind {
  BeyondBuilder build;
  float height;  // at scale 1
  RowBuilder row;
};

void House(GameObject& p, Color c, float s) {
  AddDetail(p, "Walls", MeshShape::Cube, Vec3(4, 3, 4) * s, c, Vec3(0, 1.5f, 0) * s);
  // A gable of two boards meeting over the middle.
  for (float side : {-1.0f, 1.0f})
    AddDetail(p, "Roof", MeshShape::Cube, Vec3(2.6f, 0.25f, 4.4f) * s, kRoof, Vec3(side * 1.05f, 3.65f, 0) * s)
        .transform.SetLocalEulerAngles({0, 0, -side * 32});
  AddDetail(p, "Window", MeshShape::Cube, Vec3(4.05f, 0.8f, 1.2f) * s, kWindow, Vec3(0, 1.9f, 0) * s);
}

void Block(GameObject& p, Color c, float s) {
  const float height = 9 * s;
  AddDetail(p, "Block", MeshShape::Cube, {6 * s, height, 6 * s}, c, {0, height / 2, 0});
  AddDetail(p, "Windows", MeshShape::Cube, {6.05f * s, height * 0.7f, 4.4f * s}, Shade(kWindow, 0.9f),
            {0, height * 0.5f, 0});
  AddDetail(p, "Top", MeshShape::Cube, {6.4f * s, 0.5f, 6.4f * s}, Shade(c, 0.8f), {0, height + 0.25f, 0});
}

void Warehouse(GameObject& p, Color c, float s) {
  AddDetail(p, "Hall", MeshShape::Cube, Vec3(9, 4, 6) * s, c, Vec3(0, 2, 0) * s);
  AddDetail(p, "Roof", MeshShape::Cylinder, Vec3(6, 9, 2) * s, Shade(c, 0.75f), Vec3(0, 4, 0) * s)
      .transform.SetLocalEulerAngles({0, 0, 90});
  AddDetail(p, "Door", MeshShape::Cube, Vec3(3, 2.5f, 6.05f) * s, Shade(c, 0.6f), Vec3(0, 1.25f, 0) * s);
}

void Tree(GameObject& p, Color c, float s) {
  AddDetail(p, "Trunk", MeshShape::Cylinder, Vec3(0.4f, 1.6f, 0.4f) * s, kTrunk, Vec3(0, 0.8f, 0) * s);
  AddDetail(p, "Crown", MeshShape::Sphere, Vec3(2.6f, 2.4f, 2.6f) * s, c, Vec3(0, 2.6f, 0) * s);
}

void Pine(GameObject& p, Color c, float s) {
  AddDetail(p, "Trunk", MeshShape::Cylinder, Vec3(0.35f, 1.0f, 0.35f) * s, kTrunk, Vec3(0, 0.5f, 0) * s);
  AddDetail(p, "Crown", MeshShape::Cone, Vec3(2.2f, 3.6f, 2.2f) * s, c, Vec3(0, 2.6f, 0) * s);
}

void Hedge(GameObject& p, Color c, float length) {
  AddDetail(p, "Hedge", MeshShape::Cube, {length, 0.9f, 0.9f}, c, {0, 0.45f, 0});
}

void Hill(GameObject& p, Color c, float s) {
  AddDetail(p, "Hill", MeshShape::Sphere, Vec3(26, 12, 20) * s, c, {0, 0, 0});
}

void Dune(GameObject& p, Color c, float s) {
  AddDetail(p, "Dune", MeshShape::Sphere, Vec3(12, 3, 7) * s, c, {0, 0, 0});
}

void Rock(GameObject& p, Color c, float s) {
  AddDetail(p, "Rock", MeshShape::Sphere, Vec3(1.6f, 1.0f, 1.3f) * s, c, Vec3(0, 0.3f, 0) * s);
}

void Crane(GameObject& p, Color c, float s) {
  AddDetail(p, "Tower", MeshShape::Cube, Vec3(1, 12, 1) * s, c, Vec3(0, 6, 0) * s);
  AddDetail(p, "Jib", MeshShape::Cube, Vec3(10, 0.8f, 0.8f) * s, c, Vec3(3, 12, 0) * s);
  AddDetail(p, "Cab", MeshShape::Cube, Vec3(1.6f, 1.4f, 1.6f) * s, Shade(c, 0.7f), Vec3(0, 11, 0) * s);
}

const std::map<std::string, BeyondKind>& Builders() {
  static const std::map<std::string, BeyondKind> builders = {
      {"block", {Block, 9.5f, {}}},     {"crane", {Crane, 12.4f, {}}}, {"dune", {Dune, 1.5f, {}}},
      {"hedge", {{}, 0.9f, Hedge}},     {"hill", {Hill, 6, {}}},       {"house", {House, 4.4f, {}}},
      {"pine", {Pine, 4.4f, {}}},       {"rock", {Rock, 0.8f, {}}},    {"tree", {Tree, 3.8f, {}}},
      {"warehouse", {Warehouse, 5, {}}}};
  return builders;
}

// A small seeded sequence in [0, 1): the same map always grows the same world.
class Scatter {
public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 10000) / 10000.0f;
  }
  // One of count things, picked by the next fraction (a handful of colours: exact as a float).
  std::size_t Pick(std::size_t count) { return static_cast<std::size_t>(Next() * static_cast<float>(count)) % count; }

private:
  std::uint32_t state_;
};

struct SideFrame {
  FenceSide side;
  Vec3 outward;
  Vec3 along;
  float facingIn;  // the turn that shows a thing's front to the map
};

const SideFrame kSides[] = {{FenceSide::North, {0, 0, 1}, {1, 0, 0}, 180},
                            {FenceSide::South, {0, 0, -1}, {1, 0, 0}, 0},
                            {FenceSide::East, {1, 0, 0}, {0, 0, 1}, 270},
                            {FenceSide::West, {-1, 0, 0}, {0, 0, 1}, 90}};
// Things beyond the fence face the map, each a little askew so that a row does not look drawn
// with a ruler.
constexpr float kAskew = 24;

bool IsWater(const ThemeData& theme, FenceSide side) {
  return std::find(theme.waterSides.begin(), theme.waterSides.end(), side) != theme.waterSides.end();
}

// The ground outside as four strips that meet the map's ground at the fence and never lie under
// it: every pixel of ground is shaded once. A side on the water is water out to the edge.
void BuildSurround(GameObject& beyond, float half, const ThemeData& theme) {
  for (const SideFrame& frame : kSides) {
    const bool water = IsWater(theme, frame.side);
    // North and south run the whole width, corners included; east and west fill in between.
    const bool full = frame.side == FenceSide::North || frame.side == FenceSide::South;
    const float length = full ? 2 * (half + kSurroundReach) : 2 * half;
    const Vec3 size = glm::abs(frame.along) * length + glm::abs(frame.outward) * kSurroundReach + Vec3(0, 0.1f, 0);
    // Just under the map's ground, whose top is at 0.
    const Vec3 at = frame.outward * (half + kSurroundReach / 2) + Vec3(0, -0.07f, 0);
    AddDetail(beyond, water ? "Water" : "Surround", MeshShape::Cube, size, water ? theme.water : theme.surround, at);
    if (!water) continue;
    // A few crests on the water near the shore, where the camera sees it.
    const Color crest{std::min(1.0f, theme.water.r + 0.35f), std::min(1.0f, theme.water.g + 0.25f),
                      std::min(1.0f, theme.water.b + 0.1f), 1};
    for (float t = -half; t <= half; t += kCrestSpacing)
      for (float out : {3.0f, 8.0f, 14.0f}) {
        const float shift = out == 8.0f ? kCrestSpacing / 2 : 0.0f;
        GameObject& wave = AddDetail(beyond, "Crest", MeshShape::Capsule, {0.25f, 2.4f, 0.12f}, crest,
                                     frame.outward * (half + out) + frame.along * (t + shift));
        // Lying along the shore.
        wave.transform.SetLocalEulerAngles(frame.along.x != 0 ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
      }
  }
}

void BuildBand(GameObject& beyond, float half, const ThemeData& theme, const BeyondBand& band, Scatter& scatter) {
  const BeyondKind& kind = Builders().at(band.kind);
  for (const SideFrame& frame : kSides) {
    if (IsWater(theme, frame.side)) continue;
    if (kind.row) {
      if (frame.side == FenceSide::South && kind.height > kNearSideSlope * band.distance) continue;
      GameObject& row = beyond.scene()->CreateObject(band.kind, &beyond.transform);
      row.transform.SetLocalPosition(frame.outward * (half + band.distance));
      row.transform.SetLocalEulerAngles({0, frame.facingIn, 0});
      kind.row(row, band.colors.front(), 2 * (half + band.distance));
      continue;
    }
    // Past the corners as far as the band stands out, so that the sides meet.
    const float reach = half + band.distance;
    for (float t = -reach; t <= reach; t += band.spacing) {
      const float jitterAlong = (scatter.Next() - 0.5f) * band.spacing * 0.5f;
      const float jitterOut = scatter.Next() * band.spacing * 0.3f;
      const float scale = 0.8f + scatter.Next() * 0.4f;
      const Color color = band.colors[scatter.Pick(band.colors.size())];
      const float distance = band.distance + jitterOut;
      const float turn = frame.facingIn + (scatter.Next() - 0.5f) * kAskew;
      if (frame.side == FenceSide::South && kind.height * scale > kNearSideSlope * distance) continue;
      GameObject& thing = beyond.scene()->CreateObject(band.kind, &beyond.transform);
      thing.transform.SetLocalPosition(frame.outward * (half + distance) + frame.along * (t + jitterAlong));
      thing.transform.SetLocalEulerAngles({0, turn, 0});
      kind.build(thing, color, scale);
    }
  }
}

}  // namespace

bool IsBeyondKind(const std::string& kind) { return Builders().count(kind) > 0; }

void BuildWorldBeyond(GameObject& root, float mapSize, const ThemeData& theme, std::uint32_t seed) {
  GameObject& beyond = root.scene()->CreateObject("Beyond", &root.transform);
  const float half = mapSize / 2;
  BuildSurround(beyond, half, theme);
  Scatter scatter(seed);
  for (const BeyondBand& band : theme.beyond) BuildBand(beyond, half, theme, band, scatter);
}

}  // namespace content
