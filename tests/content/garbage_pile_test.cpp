#include "content/models/garbage_pile_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/models/garbage_styles.h"
#include "content/models/merged_mesh.h"
#include "tests/support/harness.h"

namespace {

using content::PilePiece;

// Everything but the level is fixed, so differences between heaps come from the level or the seed.
content::BushKind Kind(float level) {
  return {level, 1, platform::MeshShape::Sphere, {0.9f, 0.45f, 0.9f}, {0.5f, 0.6f, 0.3f, 1}};
}

float TopOf(const std::vector<PilePiece>& pieces) {
  float top = 0;
  for (bool loose : {false, true}) {
    const content::MergedMesh mesh = content::MergePieces(pieces, loose);
    if (!mesh.empty()) top = std::max(top, mesh.centre().y + 0.5f * mesh.size().y);
  }
  return top;
}

bool HasTyre(const std::vector<PilePiece>& pieces) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [](const PilePiece& p) { return p.kind == content::PieceKind::Tyre; });
}

// A stronger pile must read as stronger on every map and seed: more pieces, a heap taller on
// the whole by a tenth at least, and the tyre only on the strongest.
TEST(GarbagePileTest, EachLevelIsABiggerHeapThanTheOneBelowOnEveryMap) {
  constexpr std::uint32_t kSeeds = 20;
  for (int map = 0; map < 10; ++map) {
    std::size_t mostBelow = 0;
    float heightBelow = 0;
    for (int level = 0; level <= 3; ++level) {
      std::size_t fewest = 1000;
      std::size_t most = 0;
      float height = 0;
      for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        const auto pieces = content::PlanPile(level, 0.45f, 0.12f, content::GarbageStyleOf(map), seed);
        fewest = std::min(fewest, pieces.size());
        most = std::max(most, pieces.size());
        height += TopOf(pieces) / kSeeds;
        EXPECT_EQ(HasTyre(pieces), level == 3) << "map " << map << " level " << level;
        EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const PilePiece& p) { return p.loose; }));
      }
      EXPECT_GT(fewest, mostBelow) << "map " << map << " level " << level;
      EXPECT_GT(height, heightBelow * 1.1f) << "map " << map << " level " << level;
      mostBelow = most;
      heightBelow = height;
    }
  }
}

TEST(GarbagePileTest, EveryMapHasGarbageOfItsOwn) {
  auto colours = [](int map) {
    std::set<std::vector<float>> seen;
    for (std::uint32_t seed = 0; seed < 30; ++seed)
      for (const PilePiece& piece : content::PlanPile(2, 0.45f, 0.12f, content::GarbageStyleOf(map), seed))
        seen.insert({piece.color.r, piece.color.g, piece.color.b});
    return seen;
  };
  std::set<std::set<std::vector<float>>> maps;
  for (int map = 0; map < 10; ++map) maps.insert(colours(map));
  EXPECT_EQ(maps.size(), 10u);
  // Past the table and before it, a map still gets a style.
  EXPECT_EQ(&content::GarbageStyleOf(10), &content::GarbageStyleOf(0));
  EXPECT_EQ(&content::GarbageStyleOf(-3), &content::GarbageStyleOf(0));
}

// Hundreds of piles must stay a few draws: piles of one kind on one map share a handful of
// meshes, while each still stands its own way.
TEST(GarbagePileTest, PilesOfOneKindShareAFewMeshesAndFaceTheirOwnWay) {
  testing_support::Harness h;
  std::set<const platform::MeshGeometry*> meshes;
  std::set<float> turns;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    platform::GameObject& holder = h.scene().CreateObject("Pile");
    const auto pile = content::BuildGarbagePile(holder, Kind(1), seed, 4);
    ASSERT_EQ(pile.pieces.size(), 2u);
    for (const auto* piece : pile.pieces) meshes.insert(piece->geometry.get());
    turns.insert(holder.transform.localRotation().y);
  }
  EXPECT_EQ(meshes.size(), 2 * content::kPileVariants);
  EXPECT_GT(turns.size(), 30u);
  platform::GameObject& other = h.scene().CreateObject("Pile");
  EXPECT_EQ(meshes.count(content::BuildGarbagePile(other, Kind(1), 0, 5).pieces[0]->geometry.get()), 0u)
      << "another map's pile looks the same";
}

struct MeshCase {
  const char* name;
  void (*add)(content::MergedMesh&);
};

// Faces wound the wrong way are culled and the piece shows holes; a mesh outside the unit box
// is culled while it is still in view.
TEST(MergedMeshTest, EveryShapeFacesOutwardAndTheMeshFillsTheUnitBox) {
  const content::Placement tipped{{0.3f, 0.2f, -0.1f}, platform::AngleAxis(70, {0.3f, 0.2f, 1}), {0.4f, 0.2f, 0.7f}};
  const MeshCase cases[] = {
      {"box",
       [](content::MergedMesh& m) {
         m.AddBox({{0, 0, 0}, platform::kIdentity, {1, 2, 3}}, {1, 0, 0, 1});
       }},
      {"cylinder",
       [](content::MergedMesh& m) {
         m.AddCylinder({{0, 0, 0}, platform::kIdentity, {1, 2, 1}}, {});
       }},
      {"lump",
       [](content::MergedMesh& m) {
         m.AddLump({{1, 1, 1}, platform::kIdentity, {2, 1, 1}}, {});
       }},
      {"crumpled lump",
       [](content::MergedMesh& m) { m.AddLump({}, {}, {.around = 5, .rings = 3, .bumpiness = 0.35f, .seed = 9}); }},
  };
  for (const MeshCase& c : cases) {
    content::MergedMesh mesh;
    c.add(mesh);
    // With a box tipped and squashed beside it, so the mesh is brought into the box off-centre.
    content::MergedMesh both = mesh;
    both.AddBox(tipped, {0, 1, 0, 1});
    for (const content::MergedMesh* m : {&mesh, &both}) {
      const auto geometry = m->Build();
      ASSERT_FALSE(geometry->indices.empty()) << c.name;
      for (std::size_t i = 0; i + 2 < geometry->indices.size(); i += 3) {
        const auto& a = geometry->vertices[geometry->indices[i]];
        const auto& b = geometry->vertices[geometry->indices[i + 1]];
        const auto& d = geometry->vertices[geometry->indices[i + 2]];
        const platform::Vec3 facing = glm::cross(b.position - a.position, d.position - a.position);
        EXPECT_GE(glm::dot(facing, a.normal + b.normal + d.normal), 0) << c.name << " triangle " << i / 3;
      }
      for (const auto& v : geometry->vertices) {
        EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - platform::Vec3(0.5f + 1e-4f), platform::Vec3(0))), 0)
            << c.name;
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f) << c.name;
      }
    }
  }
}

}  // namespace
