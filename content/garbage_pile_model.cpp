#include "content/garbage_pile_model.h"

#include <algorithm>
#include <cmath>

#include "content/shapes.h"

namespace content {
namespace {

using platform::Color;
using platform::MeshShape;
using platform::Vec3;

// A small hash-based generator: the look must not draw from the game's random source, or a
// prettier pile would change how a replayed run plays.
class PileRandom {
public:
  explicit PileRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
  int Pick(int count) { return std::min(count - 1, static_cast<int>(Next() * static_cast<float>(count))); }

private:
  std::uint32_t state_;
};

struct Piece {
  MeshShape shape;
  Vec3 size;
  Color color;
  bool lying;  // on its side, as a dropped bottle
};

const Color kBagColours[] = {{0.16f, 0.17f, 0.2f, 1}, {0.3f, 0.62f, 0.32f, 1}, {0.27f, 0.47f, 0.8f, 1}};
const Color kBottleColours[] = {{0.36f, 0.74f, 0.5f, 1}, {0.45f, 0.7f, 0.9f, 1}, {0.62f, 0.42f, 0.22f, 1}};
const Color kCanColours[] = {{0.92f, 0.3f, 0.28f, 1}, {0.75f, 0.78f, 0.82f, 1}, {0.98f, 0.72f, 0.2f, 1}};
const Color kBox{0.8f, 0.6f, 0.38f, 1};
const Color kPaper{0.96f, 0.95f, 0.9f, 1};

Piece RandomPiece(PileRandom& random, int level) {
  // Stronger piles hold more bags and fewer light things.
  const float roll = random.Next() + 0.12f * static_cast<float>(level);
  if (roll < 0.25f) return {MeshShape::Cube, {0.17f, 0.12f, 0.15f}, kPaper, false};
  if (roll < 0.42f) return {MeshShape::Cylinder, {0.11f, 0.32f, 0.11f}, kBottleColours[random.Pick(3)], true};
  if (roll < 0.56f) return {MeshShape::Cylinder, {0.12f, 0.16f, 0.12f}, kCanColours[random.Pick(3)], false};
  if (roll < 0.75f) return {MeshShape::Cube, {0.3f, 0.22f, 0.26f}, kBox, false};
  // Dark bags take over as the level rises.
  const int bag = level >= 2 && random.Next() < 0.6f ? 0 : random.Pick(3);
  return {MeshShape::Sphere, {0.4f, 0.34f, 0.38f}, kBagColours[bag], false};
}

Color Darker(const Color& c, float amount) { return {c.r * amount, c.g * amount, c.b * amount, c.a}; }

}  // namespace

GarbagePile BuildGarbagePile(platform::GameObject& holder, const BushKind& kind, std::uint32_t seed) {
  PileRandom random(seed);
  const int level = std::clamp(static_cast<int>(kind.level), 0, 3);
  const float radius = 0.5f * std::max(kind.size.x, kind.size.z);
  const float patchHeight = std::min(kind.size.y, 0.12f);

  GarbagePile pile{};
  platform::GameObject& patch = AddShape(holder, "Patch", kind.shape, {kind.size.x * 0.85f, patchHeight, kind.size.z * 0.85f},
                                         kind.color, {0, patchHeight * 0.5f, 0});
  pile.patch = patch.GetComponent<platform::MeshRenderer>();

  // 4-5 pieces at level 0 up to 9 and a tyre at level 3: every level a bigger heap.
  const int count = std::min(9, 4 + 2 * level + random.Pick(2));
  const float grow = 1.45f + 0.2f * static_cast<float>(level);
  const float shade = 1.0f - 0.1f * static_cast<float>(level);
  for (int i = 0; i < count; ++i) {
    const Piece piece = RandomPiece(random, level);
    const Vec3 size = piece.size * grow * random.Range(0.85f, 1.15f);
    // Later pieces land nearer the middle and higher up: a heap, not a ring.
    const float along = static_cast<float>(i) / static_cast<float>(count);
    const float angle = random.Range(0, 6.2832f);
    const float reach = radius * (0.6f - 0.5f * along) * random.Range(0.4f, 1.0f);
    const float standing = piece.lying ? size.x : size.y;
    const float lift = patchHeight + 0.45f * standing + along * (0.12f + 0.08f * static_cast<float>(level));
    platform::GameObject& object =
        AddShape(holder, "Piece", piece.shape, size, Darker(piece.color, shade),
                 {reach * std::cos(angle), lift, reach * std::sin(angle)});
    platform::Quat turn = glm::angleAxis(random.Range(0, 6.2832f), Vec3(0, 1, 0));
    if (piece.lying) turn = turn * glm::angleAxis(1.5708f, Vec3(0, 0, 1));
    else turn = turn * glm::angleAxis(random.Range(-0.3f, 0.3f), Vec3(1, 0, 0));
    object.transform.SetLocalRotation(turn);
    auto* renderer = object.GetComponent<platform::MeshRenderer>();
    // The patch casts the pile's shadow; the pieces' own would cost more than they show.
    renderer->castShadows = false;
    pile.pieces.push_back(renderer);
  }
  if (level >= 3) {
    platform::GameObject& tyre = AddShape(holder, "Tyre", MeshShape::Cylinder, {0.6f, 0.16f, 0.6f},
                                          {0.12f, 0.12f, 0.13f, 1}, {radius * 0.3f, patchHeight + 0.3f, 0});
    tyre.transform.SetLocalRotation(glm::angleAxis(0.5f, Vec3(0, 0, 1)));
    pile.pieces.push_back(tyre.GetComponent<platform::MeshRenderer>());
    platform::GameObject& hub = AddShape(tyre, "Hub", MeshShape::Cylinder, {0.5f, 1.05f, 0.5f},
                                         {0.55f, 0.57f, 0.6f, 1});
    pile.pieces.push_back(hub.GetComponent<platform::MeshRenderer>());
  }
  return pile;
}

}  // namespace content
