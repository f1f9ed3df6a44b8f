/*
 * Checks that a render::SceneWalk kept from frame to frame, and given views to cull by, leads to
 * the same drawing as render::CollectScene, which walks the world afresh. Most tests fill one list
 * each way and hand both to ExpectSameDrawing, after a sudden change, from several camera places
 * or during a day of automatic play. The tests for objects that have long stood still compare the
 * visible positions with a written list instead. Where views are given, the first is the camera's
 * and the second the sun's; an empty set means nothing is culled.
 */
#include "render/scene_walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "app/session/game_session.h"
#include "engine/memory_prefs.h"
#include "platform/prefs_store.h"
#include "platform/virtual_camera.h"
#include "render/scene_renderer.h"
#include "saved/SavedKeys.h"
#include "tests/support/harness.h"

namespace {

using platform::GameObject;
using platform::MeshShape;
using render::SceneDrawList;

// Exact, without a tolerance: a pose the kept walk remembers must equal the freshly computed one
// to the last bit.
bool Same(const render::MeshInstance& a, const render::MeshInstance& b) {
  return a.model == b.model && a.color == b.color;
}

// Applies the per-instance test of the passes and keeps the order. A culled list and a complete
// one can then be compared, since they may differ in instances that are out of view.
std::vector<render::MeshInstance> Shown(const std::vector<render::MeshInstance>& list, const render::Frustum& view) {
  std::vector<render::MeshInstance> shown;
  for (const auto& instance : list)
    if (view.MayShow(instance.model)) shown.push_back(instance);
  return shown;
}

// What the passes draw of each list must be the same, in the same order.
void ExpectSameDrawing(const SceneDrawList& kept, const SceneDrawList& fresh,
                       const std::vector<render::Frustum>& views) {
  const auto same = [&](const std::vector<render::MeshInstance>& a, const std::vector<render::MeshInstance>& b,
                        const render::Frustum* view) {
    // Without a view the lists are compared whole, so even an instance that nobody would see has
    // to match.
    const auto shownA = view ? Shown(a, *view) : a;
    const auto shownB = view ? Shown(b, *view) : b;
    // The sizes are compared first because std::equal takes its length from the first range and
    // would otherwise read past the end of a shorter second one.
    return shownA.size() == shownB.size() && std::equal(shownA.begin(), shownA.end(), shownB.begin(), Same);
  };
  const render::Frustum* camera = views.empty() ? nullptr : &views[0];
  // A set of views that is not empty must therefore hold at least two.
  const render::Frustum* sun = views.empty() ? nullptr : &views[1];
  for (std::size_t s = 0; s < render::kMeshShapeCount; ++s) {
    // Casters are tested against the sun's view and not the camera's, because an object outside
    // the picture can still throw its shadow into it.
    EXPECT_TRUE(same(kept.opaque[s], fresh.opaque[s], camera)) << "opaque, shape " << s;
    EXPECT_TRUE(same(kept.casters[s], fresh.casters[s], sun)) << "casters, shape " << s;
  }
  // Copies out the plain instances so that the same comparison serves here. Their order counts, as
  // blending depends on it.
  std::vector<render::MeshInstance> seeThroughKept, seeThroughFresh;
  for (const auto& t : kept.seeThrough) seeThroughKept.push_back(t.instance);
  for (const auto& t : fresh.seeThrough) seeThroughFresh.push_back(t.instance);
  EXPECT_TRUE(same(seeThroughKept, seeThroughFresh, camera)) << "see-through";
  std::vector<render::MeshInstance> mergedKept, mergedFresh;
  for (const auto& m : kept.merged) mergedKept.push_back(m.instance);
  for (const auto& m : fresh.merged) mergedFresh.push_back(m.instance);
  EXPECT_TRUE(same(mergedKept, mergedFresh, camera)) << "merged";
  // The loop below reads both lists by one index, so unequal sizes must stop here. The assertion
  // leaves just this function; the caller carries on.
  ASSERT_EQ(kept.particles.size(), fresh.particles.size());
  for (std::size_t i = 0; i < kept.particles.size(); ++i)
    EXPECT_EQ(kept.particles[i].position, fresh.particles[i].position);
}

// One alteration to the cart scene. The cart's children 0, 1 and 2 are Lid, Wheel and Load; the
// harness is passed for changes that create objects.
struct Change {
  const char* name;
  std::function<void(testing_support::Harness&, GameObject& cart)> make;
};

class SceneWalkChangeTest : public ::testing::TestWithParam<Change> {};

// A walk kept from one frame to the next sees each kind of change a fresh walk sees.
TEST_P(SceneWalkChangeTest, IsSeenByTheKeptWalk) {
  testing_support::Harness h;
  const auto look = platform::Material::Make("m", {1, 1, 1, 1});
  GameObject& cart = h.Make("Cart", [&](GameObject& root) {
    for (const char* name : {"Lid", "Wheel", "Load"}) {
      GameObject& part = h.scene().CreateObject(name, &root.transform);
      part.transform.SetLocalPosition({1, 0.5f, 0});
      auto& renderer = part.AddComponent<platform::MeshRenderer>();
      renderer.mesh = MeshShape::Cube;
      renderer.material = look;
    }
  });
  render::SceneWalk walk;
  SceneDrawList kept, fresh;
  // Two collections with a frame between them give the walk something to remember, so that a
  // change it misses shows up as stale data.
  walk.Collect(h.world(), {0, 0, -10}, std::nullopt, {}, kept);
  h.Frame(1.0 / 60);
  walk.Collect(h.world(), {0, 0, -10}, std::nullopt, {}, kept);
  GetParam().make(h, cart);
  // The first comparison comes straight after the change and the others after further frames, so
  // both the immediate effect and anything completed during a frame are checked.
  for (int frame = 0; frame < 3; ++frame) {
    walk.Collect(h.world(), {0, 0, -10}, std::nullopt, {}, kept);
    render::CollectScene(h.world(), {0, 0, -10}, fresh);
    ExpectSameDrawing(kept, fresh, {});
    h.Frame(1.0 / 60);
  }
}

// Children are numbered in the order they were created.
GameObject& Child(GameObject& parent, std::size_t i) { return parent.transform.GetChild(i).gameObject; }

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneWalkChangeTest,
    ::testing::Values(Change{"parentMoved",
                             [](auto&, GameObject& cart) {
                               cart.transform.SetLocalPosition({3, 0, 2});
                             }},
                      Change{"childScaledToNothing",
                             [](auto&, GameObject& cart) {
                               Child(cart, 1).transform.SetLocalScale({0, 0, 0});
                             }},
                      Change{"switchedOff", [](auto&, GameObject& cart) { Child(cart, 0).SetActive(false); }},
                      Change{"rendererDisabled",
                             [](auto&, GameObject& cart) {
                               Child(cart, 2).GetComponent<platform::MeshRenderer>()->SetEnabled(false);
                             }},
                      Change{"colourAndShape",
                             [](auto&, GameObject& cart) {
                               auto* renderer = Child(cart, 2).GetComponent<platform::MeshRenderer>();
                               renderer->material = platform::Material::Make("red", {1, 0, 0, 1});
                               // The instance has to leave the cube list and appear in the sphere
                               // list, not just change its colour.
                               renderer->mesh = MeshShape::Sphere;
                             }},
                      Change{"childAdded",
                             [](auto& h, GameObject& cart) {
                               // Goes under Lid, which had no children when the walk first saw it.
                               GameObject& extra = h.scene().CreateObject("Extra", &Child(cart, 0).transform);
                               auto& renderer = extra.AddComponent<platform::MeshRenderer>();
                               renderer.mesh = MeshShape::Cone;
                               renderer.material = platform::Material::Make("m", {0, 1, 0, 1});
                             }},
                      Change{"rendererAdded",
                             [](auto&, GameObject& cart) {
                               // The cart had no renderer of its own until now, so the walk must
                               // not remember it as having nothing to draw.
                               auto& renderer = cart.AddComponent<platform::MeshRenderer>();
                               renderer.mesh = MeshShape::Disc;
                               renderer.material = platform::Material::Make("m", {0, 0, 1, 1});
                             }},
                      Change{"childDestroyed", [](auto&, GameObject& cart) { platform::Destroy(Child(cart, 1)); }},
                      Change{"reparented",
                             [](auto& h, GameObject& cart) {
                               // The new parent is a root made after the walk began. The walk has
                               // to find it, and to draw Lid there and no longer under the cart.
                               GameObject& other = h.scene().CreateObject("Other");
                               other.transform.SetLocalPosition({-4, 0, 0});
                               Child(cart, 0).transform.SetParent(&other.transform, false);
                             }},
                      Change{"rootDestroyed", [](auto&, GameObject& cart) { platform::Destroy(cart); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A field of still objects, some nested so that a child stands far from its parent or under a
// scaled one, seen by a phone held upright from places across and beyond the field: the culled
// walk must hand the passes every instance their own per-instance test keeps.
TEST(SceneWalkCullTest, NeverDropsAnInstanceThePassesWouldDraw) {
  testing_support::Harness h;
  const auto look = platform::Material::Make("m", {0.4f, 0.6f, 0.2f, 1});
  const auto addMesh = [&](GameObject& object, MeshShape shape) {
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.mesh = shape;
    renderer.material = look;
  };
  // 25 by 25 roots, 5 apart, cover -60 to 60 on both axes.
  for (int x = -12; x <= 12; ++x)
    for (int z = -12; z <= 12; ++z)
      h.Make("Still", [&](GameObject& root) {
        root.transform.SetPosition(platform::Vec3(x, 0, z) * 5.0f);
        // The sum x + z goes down to -24, so adding 24 keeps the remainder, and with it the shape,
        // from going negative.
        addMesh(root, static_cast<MeshShape>((x + z + 24) % render::kMeshShapeCount));
        if ((x + z) % 3 != 0) return;
        // A child well away from its parent, under a stretched middle object without a mesh.
        GameObject& middle = h.scene().CreateObject("Middle", &root.transform);
        // This scale takes the child's (4, 6, -3) to (12, 3, -3) from the root. Culling by the
        // root's own mesh alone would lose a child that is in view.
        middle.transform.SetLocalScale({3, 0.5f, 1});
        GameObject& far = h.scene().CreateObject("Far", &middle.transform);
        far.transform.SetLocalPosition({4, 6, -3});
        addMesh(far, MeshShape::Cube);
      });
  for (int frame = 0; frame < 3; ++frame) h.Frame(1.0 / 60);

  // One walk serves all the places, so whatever it keeps from one view must not hide something in
  // the next.
  render::SceneWalk walk;
  SceneDrawList kept, fresh;
  platform::Camera camera;
  camera.rotation = glm::angleAxis(glm::radians(40.0f), platform::Vec3(1, 0, 0));
  struct Place {
    platform::Vec3 position;
    float turn;  // degrees about the vertical
  };
  const Place places[] = {{{0, 12, -20}, 0},   {{-55, 12, -70}, 0}, {{62, 8, 10}, -90},
                          {{20, 30, 20}, 180}, {{-80, 12, 0}, 90},  {{0, 3, 0}, 45}};
  for (const Place& place : places) {
    camera.position = place.position;
    // The right-hand rotation acts first: the camera tilts 40 degrees down, then turns about the
    // vertical, which keeps the horizon level. In the other order a turned camera would also roll.
    camera.rotation = glm::angleAxis(glm::radians(place.turn), platform::Vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(40.0f), platform::Vec3(1, 0, 0));
    // The tall, narrow picture leaves much of the field out of view, which gives the culling
    // something to drop.
    const auto views = render::SceneRenderer::Views(camera, 390, 844);
    walk.Collect(h.world(), camera.position, std::nullopt, views, kept);
    // Gets no views and so holds the whole field. The comparison then filters both lists alike:
    // the kept one may hold too much, but an instance in view that it lacks is a failure.
    render::CollectScene(h.world(), camera.position, fresh);
    SCOPED_TRACE(testing::Message() << "camera at " << place.position.x << ", " << place.position.z);
    ExpectSameDrawing(kept, fresh, views);
  }
}

// A change to one of two resting objects, with the visible result written out by hand. The
// positions are compared exactly and in list order.
struct StillChange {
  const char* name;
  std::function<void(GameObject& inView, GameObject& outOfView)> make;
  // Where the cubes the camera sees stand in the next frame.
  std::vector<platform::Vec3> seen;
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages
// instead of the struct's raw bytes.
void PrintTo(const StillChange& change, std::ostream* out) { *out << change.name; }

class SceneWalkStillChangeTest : public ::testing::TestWithParam<StillChange> {};

// An object that has stood still long enough to be left alone by the walk and is then moved,
// switched off or destroyed is drawn where it now is, or not at all, in the very next frame.
TEST_P(SceneWalkStillChangeTest, IsDrawnAsItIsInTheNextFrame) {
  testing_support::Harness h;
  const auto look = platform::Material::Make("m", {1, 1, 1, 1});
  // The cube hangs on a child while the root stays at the origin. Moving the root therefore tests
  // whether the change reaches a part whose own local position was never touched.
  const auto makeCube = [&](const char* name, const platform::Vec3& at) -> GameObject& {
    return h.Make(name, [&](GameObject& root) {
      GameObject& body = h.scene().CreateObject("Body", &root.transform);
      body.transform.SetLocalPosition(at);
      auto& renderer = body.AddComponent<platform::MeshRenderer>();
      renderer.mesh = MeshShape::Cube;
      renderer.material = look;
    });
  };
  GameObject& inView = makeCube("InView", {0, 0.5f, 0});
  GameObject& outOfView = makeCube("OutOfView", {200, 0.5f, 0});
  platform::Camera camera;
  camera.position = {0, 8, -12};
  camera.rotation = glm::angleAxis(glm::radians(35.0f), platform::Vec3(1, 0, 0));
  const auto views = render::SceneRenderer::Views(camera, 390, 844);
  render::SceneWalk walk;
  SceneDrawList list;
  // Several walks with nothing moving let the walk come to treat both objects as still before one
  // of them changes.
  for (int frame = 0; frame < 4; ++frame) {
    walk.Collect(h.world(), camera.position, std::nullopt, views, list);
    h.Frame(1.0 / 60);
  }
  walk.Collect(h.world(), camera.position, std::nullopt, views, list);
  // Changed by the game, as in play, between two drawings.
  GetParam().make(inView, outOfView);
  // The change comes after one walk and a full frame before the next, so a destroyed object is
  // gone by the time the walk looks.
  h.Frame(1.0 / 60);
  walk.Collect(h.world(), camera.position, std::nullopt, views, list);

  std::vector<platform::Vec3> seen;
  // The walk may hand over cubes that are out of view, so the camera's own test decides what
  // counts as seen. Column 3 of the model is the position.
  for (const auto& instance : list.opaque[static_cast<std::size_t>(MeshShape::Cube)])
    if (views[0].MayShow(instance.model)) seen.emplace_back(instance.model[3]);
  EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneWalkStillChangeTest,
    ::testing::Values(
        StillChange{"untouched", [](GameObject&, GameObject&) {}, {{0, 0.5f, 0}}},
        StillChange{"movedWithinView",
                    [](GameObject& inView, GameObject&) {
                      // Moves the root; with the cube's local height of 0.5 it shows at (1, 0.5,
                      // 2).
                      inView.transform.SetPosition({1, 0, 2});
                    },
                    {{1, 0.5f, 2}}},
        StillChange{"movedOutOfView",
                    [](GameObject& inView, GameObject&) {
                      inView.transform.SetPosition({-300, 0, 0});
                    },
                    {}},
        StillChange{"movedIntoView",
                    [](GameObject&, GameObject& outOfView) {
                      // The cube is 200 along x from its root, so it lands at -198 + 200 = 2 and z
                      // 3, inside the view. An object skipped so far for being out of sight must
                      // be noticed when it comes in.
                      outOfView.transform.SetPosition({-198, 0, 3});
                    },
                    {{0, 0.5f, 0}, {2, 0.5f, 3}}},
        StillChange{"switchedOff", [](GameObject& inView, GameObject&) { inView.SetActive(false); }, {}},
        StillChange{"partSwitchedOff", [](GameObject& inView, GameObject&) { Child(inView, 0).SetActive(false); }, {}},
        StillChange{"rendererDisabled",
                    [](GameObject& inView, GameObject&) {
                      Child(inView, 0).GetComponent<platform::MeshRenderer>()->SetEnabled(false);
                    },
                    {}},
        StillChange{"destroyed", [](GameObject& inView, GameObject&) { platform::Destroy(inView); }, {}},
        StillChange{"partDestroyed", [](GameObject& inView, GameObject&) { platform::Destroy(Child(inView, 0)); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The autopilot plays a day of the largest map in a 1280 x 720 frame; at every fifth frame the
// kept, culled walk must give the passes what a fresh walk of the whole scene gives them.
TEST(SceneWalkPlayTest, DrawsWhatAFreshWalkDrawsThroughADayOnTheLargestMap) {
  auto memory = std::make_unique<platform::MemoryPrefs>();
  app::GameSession session({"", 1, 1280, 720, true}, std::move(memory));
  // Set after the session has been given its preferences and before Start, so that the game begins
  // with this value.
  platform::PrefsStore::SetInt(keys::daytotal, 9);
  std::ostringstream days, errors, printed;
  app::Autoplay autoplay(session, 1, days, errors);
  // The lambda holds a reference to autoplay, which must therefore be declared first and outlive
  // the runner.
  app::ScriptRunner runner([&] { return autoplay.NextLine(); }, "autoplay", app::LinesTo(printed),
                           app::LinesTo(errors));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  render::SceneWalk walk;
  SceneDrawList kept, fresh;
  int compared = 0;
  // Stops at the first mismatch as well, since one stale object would otherwise be reported again
  // at each later comparison.
  while (!runner.finished() && !session.world().quitRequested && !testing::Test::HasFailure()) {
    // Comes before the session's frame so that the script's next step takes effect in that frame.
    runner.BeforeFrame(session);
    session.Frame(1.0 / 60.0);
    platform::World& world = session.world();
    const platform::VirtualCamera* live = world.cameras().Live();
    // The walk is not called on the frames in between, so at each comparison it must also catch up
    // with changes made over several frames.
    if (!live || world.frameCount() % 5 != 0) continue;
    const platform::Camera& camera = world.cameras().Output();
    // With no followed target there is no focus. Both walks get the same one, so they must also
    // agree on which objects fade.
    const std::optional<platform::Vec3> focus =
        live->follow ? std::optional(live->follow->transform.position()) : std::nullopt;
    // The same size as the session was created with above.
    const auto views = render::SceneRenderer::Views(camera, 1280, 720);
    walk.Collect(world, camera.position, focus, views, kept);
    render::CollectScene(world, camera.position, fresh, focus);
    ExpectSameDrawing(kept, fresh, views);
    ++compared;
  }
  session.Close();
  EXPECT_FALSE(autoplay.stuck()) << errors.str();
  // Proves that the day was really played: with at most one comparison in five frames, more than
  // 200 take at least a thousand frames.
  EXPECT_GT(compared, 200);
}

}  // namespace
