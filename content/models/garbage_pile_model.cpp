#include "content/models/garbage_pile_model.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/models/shapes.h"

namespace content {
namespace {

using platform::Color;
using platform::Quat;
using platform::Vec3;

constexpr float kTwoPi = 6.2831853f;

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
  std::uint32_t Bits() { return static_cast<std::uint32_t>(Next() * 16777216.0f); }

private:
  std::uint32_t state_;
};

// The size of a piece of each kind before the level's growth, and whether it lies on its side.
struct KindShape {
  Vec3 size;
  bool lying;
};

KindShape ShapeOf(PieceKind kind) {
  switch (kind) {
    case PieceKind::Bag:
      return {{0.4f, 0.34f, 0.38f}, false};
    case PieceKind::Bottle:
      return {{0.11f, 0.34f, 0.11f}, true};
    case PieceKind::Can:
      return {{0.12f, 0.16f, 0.12f}, false};
    case PieceKind::Box:
      return {{0.3f, 0.22f, 0.26f}, false};
    case PieceKind::Paper:
      return {{0.17f, 0.13f, 0.15f}, false};
    case PieceKind::Cup:
      return {{0.12f, 0.18f, 0.12f}, false};
    case PieceKind::Ball:
      return {{0.2f, 0.2f, 0.2f}, false};
    case PieceKind::Log:
      return {{0.14f, 0.45f, 0.14f}, true};
    case PieceKind::Crate:
      return {{0.34f, 0.2f, 0.28f}, false};
    case PieceKind::Hubcap:
      return {{0.26f, 0.05f, 0.26f}, false};
    case PieceKind::Tyre:
      return {{0.3f, 0.09f, 0.3f}, false};
  }
  return {{0.2f, 0.2f, 0.2f}, false};
}

Color Darker(const Color& c, float amount) { return {c.r * amount, c.g * amount, c.b * amount, c.a}; }

struct Pick {
  PieceKind kind;
  Color color;
};

Pick RandomPiece(PileRandom& random, int level, const GarbageStyle& style) {
  if (random.Next() < style.specialShare) return {style.special, style.specialColors[random.Pick(2)]};
  // Stronger piles hold more bags and fewer light things.
  const float roll = random.Next() + 0.12f * static_cast<float>(level);
  if (roll < 0.25f) return {PieceKind::Paper, style.paper};
  if (roll < 0.42f) return {PieceKind::Bottle, style.bottles[random.Pick(3)]};
  if (roll < 0.56f) return {PieceKind::Can, style.cans[random.Pick(3)]};
  if (roll < 0.75f) return {PieceKind::Box, style.box};
  // The first bag colour (the darkest) takes over as the level rises.
  const int bag = level >= 2 && random.Next() < 0.6f ? 0 : random.Pick(3);
  return {PieceKind::Bag, style.bags[bag]};
}

// A part of a piece, placed in the piece's own unit-sized space.
Placement Part(const Placement& piece, const Vec3& offset, const Vec3& size, const Quat& turn = platform::kIdentity) {
  return {piece.position + piece.rotation * (offset * piece.size), piece.rotation * turn, size * piece.size};
}

void AddPiece(MergedMesh& mesh, const PilePiece& piece, std::uint32_t seed) {
  const Placement& at = piece.at;
  const Color& c = piece.color;
  switch (piece.kind) {
    case PieceKind::Bag:
      mesh.AddLump(Part(at, {0, -0.05f, 0}, {1, 0.9f, 1}), c, {.bumpiness = 0.08f, .seed = seed});
      // Tied at the top.
      mesh.AddLump(Part(at, {0, 0.45f, 0}, {0.28f, 0.3f, 0.28f}), Darker(c, 0.85f), {.around = 5, .rings = 3});
      break;
    case PieceKind::Bottle:
      mesh.AddCylinder(Part(at, {0, -0.12f, 0}, {1, 0.76f, 1}), c, 7);
      mesh.AddCylinder(Part(at, {0, 0.38f, 0}, {0.45f, 0.24f, 0.45f}), c, 6);
      break;
    case PieceKind::Can:
      mesh.AddCylinder(at, c, 8);
      mesh.AddCylinder(Part(at, {0, 0.52f, 0}, {0.85f, 0.08f, 0.85f}), {0.85f, 0.87f, 0.9f, 1}, 8);
      break;
    case PieceKind::Box:
      mesh.AddBox(at, c);
      // Tape over the lid.
      mesh.AddBox(Part(at, {0, 0.02f, 0}, {0.22f, 1.0f, 1.02f}), Darker(c, 0.78f));
      break;
    case PieceKind::Paper:
      mesh.AddLump(at, c, {.around = 5, .rings = 3, .bumpiness = 0.35f, .seed = seed});
      break;
    case PieceKind::Cup:
      mesh.AddCylinder(Part(at, {0, -0.05f, 0}, {0.85f, 0.9f, 0.85f}), c, 6);
      mesh.AddCylinder(Part(at, {0, 0.44f, 0}, {1, 0.12f, 1}), {0.97f, 0.97f, 0.95f, 1}, 6);
      mesh.AddBox(Part(at, {0.15f, 0.75f, 0}, {0.12f, 0.6f, 0.12f}), {0.95f, 0.35f, 0.4f, 1});
      break;
    case PieceKind::Ball:
      mesh.AddLump(at, c);
      break;
    case PieceKind::Log:
      mesh.AddCylinder(at, c, 7);
      mesh.AddCylinder(Part(at, {0, 0, 0}, {0.8f, 1.02f, 0.8f}), {0.86f, 0.72f, 0.5f, 1}, 7);
      break;
    case PieceKind::Crate:
      mesh.AddBox(Part(at, {0, -0.1f, 0}, {1, 0.8f, 1}), Darker(c, 0.8f));
      for (float z : {-0.3f, 0.3f}) mesh.AddBox(Part(at, {0, 0.1f, z}, {1.04f, 0.35f, 0.2f}), c);
      break;
    case PieceKind::Hubcap:
      mesh.AddCylinder(at, c, 10);
      mesh.AddCylinder(Part(at, {0, 0.4f, 0}, {0.35f, 0.5f, 0.35f}), Darker(c, 0.7f), 6);
      break;
    case PieceKind::Tyre:
      mesh.AddCylinder(at, c, 10);
      mesh.AddCylinder(Part(at, {0, 0, 0}, {0.5f, 1.05f, 0.5f}), {0.55f, 0.57f, 0.6f, 1}, 8);
      break;
  }
}

struct PileMeshes {
  std::shared_ptr<const platform::MeshGeometry> heap;
  Vec3 heapCentre;
  Vec3 heapSize;
  std::shared_ptr<const platform::MeshGeometry> loose;
  Vec3 looseCentre;
  Vec3 looseSize;
};

// Made once for each kind, map and variant and shared by every pile of them, while any lives.
PileMeshes MeshesOf(const BushKind& kind, float radius, float patchHeight, int mapIndex, std::uint32_t variant) {
  struct Key {
    int level;
    float radius;
    float patchHeight;
    int mapIndex;
    std::uint32_t variant;
    bool operator==(const Key&) const = default;
  };
  struct Kept {
    Key key;
    std::weak_ptr<const platform::MeshGeometry> heap;
    std::weak_ptr<const platform::MeshGeometry> loose;
    PileMeshes meshes;
  };
  // A few kinds on a map or two at a time: looked up in turn.
  static std::vector<Kept> made;
  const int level = std::clamp(static_cast<int>(kind.level), 0, 3);
  const Key key{level, radius, patchHeight, mapIndex, variant};
  const auto found = std::find_if(made.begin(), made.end(), [&](const Kept& kept) { return kept.key == key; });
  if (found != made.end()) {
    PileMeshes meshes = found->meshes;
    meshes.heap = found->heap.lock();
    meshes.loose = found->loose.lock();
    if (meshes.heap) return meshes;
  }
  const std::uint32_t seed =
      variant * 7919u + static_cast<std::uint32_t>(mapIndex) * 104729u + static_cast<std::uint32_t>(level) * 15485863u;
  const auto pieces = PlanPile(level, radius, patchHeight, GarbageStyleOf(mapIndex), seed);
  const MergedMesh heap = MergePieces(pieces, false);
  const MergedMesh loose = MergePieces(pieces, true);
  PileMeshes meshes{heap.Build(), heap.centre(), heap.size(), nullptr, {}, {}};
  if (!loose.empty()) {
    meshes.loose = loose.Build();
    meshes.looseCentre = loose.centre();
    meshes.looseSize = loose.size();
  }
  // Only where the meshes sit is kept here; the piles hold the meshes.
  Kept kept{key, meshes.heap, meshes.loose, meshes};
  kept.meshes.heap = nullptr;
  kept.meshes.loose = nullptr;
  if (found != made.end())
    *found = std::move(kept);
  else
    made.push_back(std::move(kept));
  return meshes;
}

const std::shared_ptr<const platform::Material>& PileMaterial() {
  // White, so the pieces show their own colours; the dark look tints them all.
  static const auto material = platform::Material::Make("garbage pile", {1, 1, 1, 1});
  return material;
}

platform::MeshRenderer* AddMerged(platform::GameObject& holder, const char* name,
                                  const std::shared_ptr<const platform::MeshGeometry>& geometry, const Vec3& centre,
                                  const Vec3& size, float scale) {
  platform::GameObject& pivot = holder.scene()->CreateObject(name, &holder.transform);
  platform::GameObject& shown = holder.scene()->CreateObject("Mesh", &pivot.transform);
  shown.transform.SetLocalPosition(centre * scale);
  shown.transform.SetLocalScale(size * scale);
  auto& renderer = shown.AddComponent<platform::MeshRenderer>();
  renderer.geometry = geometry;
  renderer.material = PileMaterial();
  // The patch casts the pile's shadow; the heap's own would cost more than it shows.
  renderer.castShadows = false;
  return &renderer;
}

}  // namespace

std::vector<PilePiece> PlanPile(int level, float radius, float patchHeight, const GarbageStyle& style,
                                std::uint32_t seed) {
  PileRandom random(seed);
  level = std::clamp(level, 0, 3);
  std::vector<PilePiece> pieces;
  // 4-5 pieces at level 0 up to 9 and a tyre at level 3: every level a bigger heap.
  const int count = std::min(9, 4 + 2 * level + random.Pick(2));
  const float grow = 1.45f + 0.2f * static_cast<float>(level);
  const float shade = 1.0f - 0.1f * static_cast<float>(level);
  if (level >= 3) {
    const Vec3 size = ShapeOf(PieceKind::Tyre).size * 2.0f;
    pieces.push_back({PieceKind::Tyre,
                      {{radius * 0.3f, patchHeight + 0.3f, 0}, platform::AngleAxis(28, {0, 0, 1}), size},
                      {0.12f, 0.12f, 0.13f, 1},
                      false});
  }
  for (int i = 0; i < count; ++i) {
    const Pick pick = RandomPiece(random, level, style);
    const KindShape shape = ShapeOf(pick.kind);
    const Vec3 size = shape.size * grow * random.Range(0.85f, 1.15f);
    // Later pieces land nearer the middle and higher up: a heap, not a ring.
    const float along = static_cast<float>(i) / static_cast<float>(count);
    const float angle = random.Range(0, kTwoPi);
    const float reach = radius * (0.6f - 0.5f * along) * random.Range(0.4f, 1.0f);
    const float standing = shape.lying ? size.x : size.y;
    const float lift = patchHeight + 0.45f * standing + along * (0.12f + 0.08f * static_cast<float>(level));
    Quat turn = platform::AngleAxis(glm::degrees(random.Range(0, kTwoPi)), {0, 1, 0});
    if (shape.lying)
      turn = turn * platform::AngleAxis(90, {0, 0, 1});
    else
      turn = turn * platform::AngleAxis(glm::degrees(random.Range(-0.3f, 0.3f)), {1, 0, 0});
    // The top third breaks away first.
    const bool loose = 3 * i >= 2 * count;
    pieces.push_back({pick.kind,
                      {{reach * std::cos(angle), lift, reach * std::sin(angle)}, turn, size},
                      Darker(pick.color, shade),
                      loose});
  }
  return pieces;
}

MergedMesh MergePieces(const std::vector<PilePiece>& pieces, bool loose) {
  MergedMesh mesh;
  std::uint32_t seed = 1;
  for (const PilePiece& piece : pieces) {
    ++seed;
    if (piece.loose == loose) AddPiece(mesh, piece, seed);
  }
  return mesh;
}

GarbagePile BuildGarbagePile(platform::GameObject& holder, const BushKind& kind, std::uint32_t seed, int mapIndex) {
  PileRandom random(seed);
  const float radius = 0.5f * std::max(kind.size.x, kind.size.z);
  const float patchHeight = std::min(kind.size.y, 0.12f);

  GarbagePile pile{};
  platform::GameObject& patch =
      AddShape(holder, "Patch", kind.shape, {kind.size.x * 0.85f, patchHeight, kind.size.z * 0.85f}, kind.color,
               {0, patchHeight * 0.5f, 0});
  pile.patch = patch.GetComponent<platform::MeshRenderer>();

  const PileMeshes meshes = MeshesOf(kind, radius, patchHeight, mapIndex, random.Bits() % kPileVariants);
  // Piles sharing a heap each face their own way, and are a little bigger or smaller. The
  // holder keeps its scale: the pile's wobbles and shaking set it.
  holder.transform.SetLocalRotation(platform::AngleAxis(random.Range(0, 360), {0, 1, 0}));
  const float scale = random.Range(0.9f, 1.1f);
  pile.pieces.push_back(AddMerged(holder, "Heap", meshes.heap, meshes.heapCentre, meshes.heapSize, scale));
  if (meshes.loose)
    pile.pieces.push_back(AddMerged(holder, "Loose", meshes.loose, meshes.looseCentre, meshes.looseSize, scale));
  return pile;
}

}  // namespace content
