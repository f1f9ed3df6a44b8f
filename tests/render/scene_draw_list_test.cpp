/*
 * Checks how render::CollectScene sorts a world's renderers into the lists the drawing passes use:
 * opaque instances and shadow casters by shape, see-through ones by order and distance, merged
 * meshes and particles. Each test builds a small scene in the harness, collects it into a new list
 * and looks at where things landed. A parameterised fixture on top of the common one covers fading
 * of what hides the followed point, and a last test checks the matrix that turns normals.
 */
#include "render/scene_draw_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/support/harness.h"

namespace {

using platform::GameObject;
using platform::MeshShape;
using platform::Vec3;

class SceneDrawListTest : public ::testing::Test {
protected:
  // Returns the renderer so that a test can go on to set the one field it is about, such as
  // castShadows or geometry, in the same statement.
  platform::MeshRenderer& AddRenderer(GameObject& object, MeshShape shape, platform::Color color) {
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.mesh = shape;
    renderer.material = platform::Material::Make("m", color);
    return renderer;
  }
  // Starts from an empty list on each call, so nothing carries over between two collections in one
  // test. Without a focus there is no followed point and so nothing to fade for.
  render::SceneDrawList Collect(Vec3 camera = {0, 0, 0}, std::optional<Vec3> focus = std::nullopt) {
    render::SceneDrawList list;
    render::CollectScene(h_.world(), camera, list, focus);
    return list;
  }
  static std::size_t Count(const render::SceneDrawList& list, MeshShape shape) {
    return list.opaque[static_cast<std::size_t>(shape)].size();
  }

  testing_support::Harness h_;
};

TEST_F(SceneDrawListTest, ChildrenDrawAtTheirWorldPoseAndHiddenThingsAreLeftOut) {
  h_.Make("Cart", [&](GameObject& cart) {
    cart.transform.SetLocalPosition({1, 0, 0});
    cart.transform.SetLocalScale({2, 2, 2});
    GameObject& lid = h_.scene().CreateObject("Lid", &cart.transform);
    lid.transform.SetLocalPosition({1, 0.5f, 0});
    AddRenderer(lid, MeshShape::Cube, {1, 0, 0, 1});

    // The renderer sits on an active child of the inactive object, so it is left out only if the
    // walk respects the parent's state.
    GameObject& hidden = h_.scene().CreateObject("Hidden", &cart.transform);
    hidden.SetActive(false);
    GameObject& below = h_.scene().CreateObject("BelowHidden", &hidden.transform);
    AddRenderer(below, MeshShape::Cube, {1, 1, 1, 1});

    // From here on the things to be left out are spheres, so a sphere count of 0 covers a disabled
    // renderer, a missing material and a scale that flattens the mesh to a line.
    GameObject& off = h_.scene().CreateObject("Off", &cart.transform);
    AddRenderer(off, MeshShape::Sphere, {1, 1, 1, 1}).SetEnabled(false);
    GameObject& bare = h_.scene().CreateObject("NoMaterial", &cart.transform);
    bare.AddComponent<platform::MeshRenderer>().mesh = MeshShape::Sphere;
    GameObject& shrunk = h_.scene().CreateObject("Shrunk", &cart.transform);
    shrunk.transform.SetLocalScale({0, 0, 1});
    AddRenderer(shrunk, MeshShape::Sphere, {1, 1, 1, 1});
  });

  const render::SceneDrawList list = Collect();
  ASSERT_EQ(Count(list, MeshShape::Cube), 1u);
  EXPECT_EQ(Count(list, MeshShape::Sphere), 0u);
  // The cart stands at x 1 with scale 2, so the lid's local (1, 0.5, 0) lands at x 1 + 2 * 1 = 3
  // and y 2 * 0.5 = 1. Column 3 of the matrix holds the position, and column 0 the x axis with its
  // scale of 2.
  const platform::Mat4& lid = list.opaque[0][0].model;
  EXPECT_NEAR(lid[3].x, 3, 1e-5f);
  EXPECT_NEAR(lid[3].y, 1, 1e-5f);
  EXPECT_NEAR(lid[0].x, 2, 1e-5f);
  EXPECT_EQ(list.opaque[0][0].color, (platform::Color{1, 0, 0, 1}));
}

TEST_F(SceneDrawListTest, ShadowsAndSeeThroughOrderFollowTheRenderers) {
  h_.Make("Zones", [&](GameObject& root) {
    AddRenderer(root, MeshShape::Cube, {1, 1, 1, 1}).castShadows = false;
    struct Zone {
      const char* name;
      float z;
      int order;
    };
    // Near is created before Far, so creation order would give the wrong result. OnTop is the
    // farthest of the three and would come first by distance; just its sorting order puts it last.
    for (const Zone zone : {Zone{"Near", 2, 0}, Zone{"Far", 20, 0}, Zone{"OnTop", 30, 1}}) {
      GameObject& object = h_.scene().CreateObject(zone.name, &root.transform);
      object.transform.SetLocalPosition({0, 0, zone.z});
      AddRenderer(object, MeshShape::Disc, {0, 1, 0, 0.5f}).sortingOrder = zone.order;
    }
  });

  const render::SceneDrawList list = Collect();
  EXPECT_EQ(Count(list, MeshShape::Cube), 1u);
  // The cube is still drawn, but with castShadows off it must not reach the casters.
  EXPECT_TRUE(list.casters[0].empty());
  ASSERT_EQ(list.seeThrough.size(), 3u);
  // Far before near within an order; a higher order after all of them.
  EXPECT_NEAR(list.seeThrough[0].instance.model[3].z, 20, 1e-5f);
  EXPECT_NEAR(list.seeThrough[1].instance.model[3].z, 2, 1e-5f);
  EXPECT_EQ(list.seeThrough[2].sortingOrder, 1);
  // One opaque cube and three see-through discs.
  EXPECT_EQ(list.meshCount(), 4u);
}

// Merged meshes go to their own list, each mesh's instances side by side so each is one draw,
// and never to the shadow casters (their shape's look is not theirs).
TEST_F(SceneDrawListTest, MergedMeshesAreGatheredTogetherByMesh) {
  // Both geometries are empty: the test tells them apart by pointer, not by content.
  const auto one = std::make_shared<const platform::MeshGeometry>();
  const auto other = std::make_shared<const platform::MeshGeometry>();
  h_.Make("Piles", [&](GameObject& root) {
    // Alternating the two gives five runs in creation order, so a list that was not grouped by
    // mesh would fail the count below.
    for (const auto* geometry : {&one, &other, &one, &other, &one}) {
      GameObject& pile = h_.scene().CreateObject("Pile", &root.transform);
      AddRenderer(pile, MeshShape::Cube, {1, 1, 1, 1}).geometry = *geometry;
    }
  });

  const render::SceneDrawList list = Collect();
  // The renderers still name Cube as their shape, but a geometry of their own takes them out of
  // the shape lists.
  EXPECT_EQ(Count(list, MeshShape::Cube), 0u);
  EXPECT_TRUE(list.casters[0].empty());
  ASSERT_EQ(list.merged.size(), 5u);
  // Counts the first run, then one more wherever an entry's geometry differs from the one before
  // it. Two meshes grouped properly give 2.
  std::size_t runs = 1;
  for (std::size_t i = 1; i < list.merged.size(); ++i)
    runs += list.merged[i].geometry->get() != list.merged[i - 1].geometry->get() ? 1 : 0;
  EXPECT_EQ(runs, 2u);
  EXPECT_EQ(list.meshCount(), 5u);
}

TEST_F(SceneDrawListTest, PlayingParticleEffectsBringTheirLiveParticles) {
  platform::ParticleSystem* burst = nullptr;
  h_.Make("Coin", [&](GameObject& o) {
    burst = &o.AddComponent<platform::ParticleSystem>();
    // Keeps the effect silent until Play, so that the first collection can show that an effect
    // which is not playing adds nothing.
    burst->playOnAwake = false;
    burst->burstCount = 5;
  });
  EXPECT_TRUE(Collect().particles.empty());
  burst->Play();
  h_.Step();
  EXPECT_EQ(Collect().particles.size(), 5u);
}

// The flag fades is the mark set on the renderer, withFocus says whether a followed point is
// passed in, and seeThrough is the expected outcome.
struct FadeCase {
  const char* name;
  Vec3 position;
  bool fades;
  bool withFocus;
  bool seeThrough;
};

// Adds the parameter to the plain fixture, so the cases can use its helpers while the tests above
// stay without parameters.
class SceneDrawListFadeTest : public SceneDrawListTest, public ::testing::WithParamInterface<FadeCase> {};

// A tall thing that stands between the camera and the followed point is drawn see-through and
// still casts its shadow; beside the line, beyond the point, not marked or with nothing
// followed, it stays solid.
TEST_P(SceneDrawListFadeTest, FadesOnlyWhatStandsInTheWay) {
  const FadeCase& c = GetParam();
  h_.Make("Tree", [&](GameObject& tree) {
    tree.transform.SetLocalPosition(c.position);
    AddRenderer(tree, MeshShape::Sphere, {0.4f, 0.7f, 0.3f, 1}).fadesNearView = c.fades;
  });
  // The line to the focus at (0, 1, 0) passes through (0, 5.5, -5) halfway. OnTheLine is 0.5 to
  // the side of that point and must fade; BesideTheLine is 4 to the side and must not.
  const Vec3 camera{0, 10, -10};
  const render::SceneDrawList list = Collect(camera, c.withFocus ? std::optional<Vec3>(Vec3(0, 1, 0)) : std::nullopt);
  EXPECT_EQ(list.seeThrough.size(), c.seeThrough ? 1u : 0u) << c.name;
  EXPECT_EQ(Count(list, MeshShape::Sphere), c.seeThrough ? 0u : 1u) << c.name;
  EXPECT_EQ(list.casters[static_cast<std::size_t>(MeshShape::Sphere)].size(), 1u) << c.name;
  // The tree's own colour has alpha 1, so the faded value can come only from the collection.
  if (c.seeThrough) {
    EXPECT_FLOAT_EQ(list.seeThrough[0].instance.color.a, render::kFadedAlpha);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneDrawListFadeTest,
                         ::testing::Values(FadeCase{"OnTheLine", {0.5f, 5.5f, -5}, true, true, true},
                                           FadeCase{"NearTheFocus", {0, 2.5f, -1.2f}, true, true, true},
                                           FadeCase{"BesideTheLine", {4, 5.5f, -5}, true, true, false},
                                           FadeCase{"BeyondTheFocus", {0, 0.5f, 2}, true, true, false},
                                           FadeCase{"NotMarked", {0, 5.5f, -5}, false, true, false},
                                           FadeCase{"NothingFollowed", {0, 5.5f, -5}, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The normals' matrix must turn a surface's normal as the model turns the surface, whatever the
// model does to it: a normal stays at right angles to the surface's tangents and points outward.
TEST(SceneDrawListNormalMatrixTest, KeepsNormalsAtRightAnglesAndPointingOut) {
  using platform::Mat4;
  // A turn about a slanted axis leaves no coordinate axis in place, so a mix-up of rows and
  // columns would show.
  const Mat4 turned = glm::rotate(Mat4(1.0f), 0.7f, glm::normalize(Vec3(1, 2, 3)));
  const struct {
    const char* name;
    Mat4 model;
  } cases[] = {
      {"turned", turned},
      {"squashed", glm::scale(turned, Vec3(3.0f, 0.2f, 1.0f))},
      {"mirrored", glm::scale(turned, Vec3(-1.0f, 1.0f, 1.0f))},
      {"tiny", glm::scale(turned, Vec3(1e-3f))},
  };
  // A surface's normal and two tangents, on the unit cube's slanted corner.
  const Vec3 normal = glm::normalize(Vec3(1, 1, 1));
  // Both are at right angles to (1, 1, 1): 1 - 1 = 0 in each dot product.
  const Vec3 tangents[] = {Vec3(1, -1, 0), Vec3(0, 1, -1)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the translation, which must not affect directions.
    const glm::mat3 model(c.model);
    // The model itself would not do here. Before the turn, "squashed" takes the normal to (3, 0.2,
    // 1) and the first tangent to (3, -0.2, 0), and their dot product is 9 - 0.04 = 8.96 instead
    // of 0. Normalising leaves the matrix free to return any length.
    const Vec3 turnedNormal = glm::normalize(render::NormalMatrixOf(c.model) * normal);
    for (const Vec3& tangent : tangents)
      EXPECT_NEAR(glm::dot(turnedNormal, glm::normalize(model * tangent)), 0.0f, 1e-4f);
    // Outward: on the same side as the turned point the normal started from.
    EXPECT_GT(glm::dot(turnedNormal, model * normal), 0.0f);
  }
}

}  // namespace
