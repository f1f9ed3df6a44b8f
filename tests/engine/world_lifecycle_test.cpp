/*
 * Pins down the order in which the world calls components, and how activation, destruction,
 * reparenting, scene loads, pausing and time steps affect it. Recorder components write each call
 * they receive to one shared list, and the tests compare that list with the full expected
 * sequence, so an extra call fails as surely as a missing one. Most tests build objects through
 * the harness, clear the list and then run a frame. The remaining tests cover time accumulation,
 * the active state under random changes and the seeded random source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_registry.h"
#include "platform/component.h"
#include "platform/time.h"
#include "tests/support/harness.h"

using platform::Component;
using platform::GameObject;
using platform::Ref;

namespace {

// Shared by the recorders below and outlives a single test, which is why the fixture clears it
// before each one.
std::vector<std::string> calls;

// Logs each lifecycle call as its label, a dot and the name of the call, for example "a.Awake".
class Recorder : public Component {
public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { calls.push_back(label_ + ".Awake"); }
  void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
  void Start() override { calls.push_back(label_ + ".Start"); }
  void FixedUpdate() override { calls.push_back(label_ + ".FixedUpdate"); }
  void Update() override { calls.push_back(label_ + ".Update"); }
  void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { calls.push_back(label_ + (paused ? ".Pause" : ".Resume")); }

private:
  std::string label_;
};

class WorldLifecycleTest : public ::testing::Test {
protected:
  void SetUp() override { calls.clear(); }
  testing_support::Harness h;
};

// Objects made in one batch are created together: Awake reaches both before either gets OnEnable.
// In the frame, too, each phase runs through both components before the next phase begins.
TEST_F(WorldLifecycleTest, BatchGivesCreationCallsBeforeFirstActivationAndFrames) {
  h.Make("A", [](GameObject& a) {
    a.AddComponent<Recorder>("a");
    a.scene()->CreateObject("B", &a.transform).AddComponent<Recorder>("b");
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  calls.clear();
  h.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                             "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, InactiveObjectGetsCreationOnFirstActivationAndEnableEachTime) {
  GameObject& panel = h.Make("Panel", [](GameObject& p) {
    p.AddComponent<Recorder>("p");
    // Switched off while still in the batch, so it is never active and must receive nothing, not
    // even Awake, until it is switched on.
    p.SetActive(false);
  });
  h.Step();
  EXPECT_TRUE(calls.empty());
  panel.SetActive(true);
  h.Step();
  // The second activation brings OnEnable again but neither Awake nor Start, which come once.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update",
                                             "p.LateUpdate", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(WorldLifecycleTest, ChildOfInactiveParentWakesWithTheParent) {
  GameObject& parent = h.Make("Parent", [](GameObject& p) {
    // The child's own flag stays set; it is held back by its parent, and switching on the parent
    // creates it at once, without a frame.
    p.scene()->CreateObject("Child", &p.transform).AddComponent<Recorder>("c");
    p.SetActive(false);
  });
  EXPECT_TRUE(calls.empty());
  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(WorldLifecycleTest, DisabledComponentIsNotUpdatedButStillCreated) {
  // A disabled component on an active object still gets Awake. OnEnable and Start are held back
  // along with the frame calls.
  h.Make("A", [](GameObject& a) { a.AddComponent<Recorder>("a").SetEnabled(false); });
  h.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(WorldLifecycleTest, DestroyIsDeferredAndRefsReadEmptyAfterwards) {
  GameObject& a = h.Make("A", [](GameObject& o) { o.AddComponent<Recorder>("a"); });
  Ref<Recorder> ref = a.GetComponent<Recorder>();
  Ref<GameObject> objectRef = &a;
  h.Step();
  calls.clear();
  platform::Destroy(a);
  // Destroy only marks the object, so the reference still holds here. The next step runs a full
  // frame for it and removes it at the end, after which both references read empty.
  EXPECT_TRUE(ref);
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(WorldLifecycleTest, ParentAndChildDestroyedInOneFrameGetTheirCallsOnce) {
  GameObject& parent = h.Make("P", [](GameObject& p) {
    p.AddComponent<Recorder>("p");
    p.scene()->CreateObject("C1", &p.transform).AddComponent<Recorder>("c1");
    p.scene()->CreateObject("C2", &p.transform).AddComponent<Recorder>("c2");
  });
  // The second child, C2. It is marked on its own as well as through its parent, and must still be
  // torn down just once.
  GameObject& child = parent.transform.GetChild(1).gameObject;
  h.Step();
  calls.clear();
  platform::Destroy(parent);
  platform::Destroy(child);
  // A frame of zero length adds no time for physics, so no FixedUpdate appears in the list.
  h.world().Tick(0);
  // OnDisable runs from the parent down to the children, whereas OnDestroy reaches the children
  // before the parent.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "c1.Update", "c2.Update", "p.LateUpdate", "c1.LateUpdate",
                                             "c2.LateUpdate", "p.OnDisable", "c1.OnDisable", "c2.OnDisable",
                                             "c1.OnDestroy", "c2.OnDestroy", "p.OnDestroy"}));
  EXPECT_TRUE(h.scene().roots().empty());
}

TEST_F(WorldLifecycleTest, ReparentingFollowsTheNewParentsActiveState) {
  GameObject& shown = h.Make("Shown", [](GameObject&) {});
  GameObject& hidden = h.Make("Hidden", [](GameObject& o) { o.SetActive(false); });
  GameObject& moved = h.Make(
      "Moved", [](GameObject& o) { o.scene()->CreateObject("Inner", &o.transform).AddComponent<Recorder>("i"); });
  GameObject& inner = moved.transform.GetChild(0).gameObject;
  h.Step();
  calls.clear();
  // Moved under an inactive parent, the inner object is disabled at once, although neither it nor
  // its direct parent was switched off.
  moved.transform.SetParent(&hidden.transform);
  EXPECT_FALSE(inner.activeInHierarchy());
  h.Step();
  // The moved object now follows this parent's switches. Moving it under the active one afterwards
  // enables it once more, which gives two pairs of calls before the frame.
  hidden.SetActive(true);
  hidden.SetActive(false);
  moved.transform.SetParent(&shown.transform);
  EXPECT_TRUE(inner.activeInHierarchy());
  h.world().Tick(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"i.OnDisable", "i.OnEnable", "i.OnDisable", "i.OnEnable", "i.Update",
                                             "i.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameButKeepsSurvivors) {
  platform::SceneManager::Register("LifecycleNext",
                                   [](platform::Scene& s) { s.CreateObject("N").AddComponent<Recorder>("n"); });
  GameObject& keeper = h.Make("Keeper", [](GameObject& o) { o.AddComponent<Recorder>("k"); });
  GameObject& gone = h.Make("Gone", [](GameObject& o) { o.AddComponent<Recorder>("g"); });
  // The kept object runs through the load without OnDisable or OnDestroy.
  platform::SceneManager::DontDestroyOnLoad(keeper);
  Ref<GameObject> goneRef = &gone;
  h.Step();
  calls.clear();
  // The load is only requested here. The old scene still gets its whole frame, then it is torn
  // down and the new one created, so "n" has Awake and OnEnable but no Start yet.
  platform::SceneManager::LoadScene("LifecycleNext");
  h.Step();
  EXPECT_EQ(h.scene().name, "LifecycleNext");
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(keeper.activeInHierarchy());
  EXPECT_EQ(calls, (std::vector<std::string>{"k.FixedUpdate", "g.FixedUpdate", "k.Update", "g.Update", "k.LateUpdate",
                                             "g.LateUpdate", "g.OnDisable", "g.OnDestroy", "n.Awake", "n.OnEnable"}));
}

TEST_F(WorldLifecycleTest, UnknownSceneIsLoggedAndIgnored) {
  platform::SceneManager::LoadScene("NoSuchScene");
  h.Step();
  // The current scene stays in place; the log line is the only trace of the request.
  EXPECT_TRUE(h.Logged("Scene 'NoSuchScene' is not part of the game; load ignored"));
}

TEST_F(WorldLifecycleTest, PauseAndResumeReachEveryLiveComponent) {
  h.Make("A", [](GameObject& o) { o.AddComponent<Recorder>("a"); });
  calls.clear();
  h.world().SetPaused(true);
  // Repeating the state it already has must not send the call again.
  h.world().SetPaused(true);
  h.world().SetPaused(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

// Creates an object from within Start, outside any batch, so the new component appears while the
// world is in the middle of starting others.
class Spawner : public Component {
public:
  void Start() override {
    auto& child = gameObject().scene()->CreateObject("Spawned");
    child.AddComponent<Recorder>("s");
  }
};

TEST_F(WorldLifecycleTest, ComponentMadeDuringStartStartsBeforeItsFirstFrame) {
  h.Make("Spawner", [](GameObject& o) { o.AddComponent<Spawner>(); });
  h.Step();
  // The new component is created at once, then still gets its Start ahead of the physics and frame
  // calls of the same step.
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update",
                                             "s.LateUpdate"}));
}

class StepTimer : public Component {
public:
  std::vector<float> fixedDeltas, frameDeltas;
  // The same function is read in both calls. During a physics step it has to return the step
  // length, and in Update the length of the frame.
  void FixedUpdate() override { fixedDeltas.push_back(platform::Time::DeltaTime()); }
  void Update() override { frameDeltas.push_back(platform::Time::DeltaTime()); }
};

TEST_F(WorldLifecycleTest, PhysicsStepsFollowTheAccumulatorAndReadTheStepLength) {
  StepTimer& timer = *h.Make("T", [](GameObject& o) { o.AddComponent<StepTimer>(); }).GetComponent<StepTimer>();
  h.Frame(0.05);  // two steps, 0.01 carried
  h.Frame(0.01);  // the carried time makes a third
  // Less than one step of 0.02 has built up, so this frame runs no physics.
  h.Frame(0.005);
  EXPECT_EQ(timer.fixedDeltas, (std::vector<float>{0.02f, 0.02f, 0.02f}));
  EXPECT_EQ(timer.frameDeltas, (std::vector<float>{0.05f, 0.01f, 0.005f}));
}

TEST_F(WorldLifecycleTest, TimeScaleSlowsGameTimeAndPhysics) {
  StepTimer& timer = *h.Make("T", [](GameObject& o) { o.AddComponent<StepTimer>(); }).GetComponent<StepTimer>();
  platform::Time::SetTimeScale(0.5f);
  // At half speed 0.04 seconds count as 0.02 of game time, which is exactly one physics step.
  h.Frame(0.04);
  EXPECT_EQ(timer.fixedDeltas.size(), 1u);
  EXPECT_FLOAT_EQ(timer.frameDeltas[0], 0.02f);
  EXPECT_NEAR(platform::Time::GameTime(), 0.02, 1e-9);
}

// Overrides only the frame call, by way of a base class that does.
class FrameOnly : public Component {
public:
  explicit FrameOnly(std::string label) : label_(std::move(label)) {}
  void Update() override { calls.push_back(label_ + ".Update"); }

private:
  std::string label_;
};
// Declares no override itself, so the world has to notice the one inherited from its base.
class InheritsFrameOnly : public FrameOnly {
public:
  using FrameOnly::FrameOnly;
};
// Its override cannot be seen from outside the class, and the name is taken by a type.
class HiddenAfterFrame : public Component {
public:
  using Update = int;

private:
  // Private here but still virtual, so a call through the base class reaches it. A check that
  // names the member from outside the class would not find it.
  void LateUpdate() override { calls.push_back("h.LateUpdate"); }
};

TEST_F(WorldLifecycleTest, EachFrameCallReachesTheClassesThatOverrideItInCreationOrder) {
  h.Make("A", [](GameObject& o) {
    o.AddComponent<Recorder>("a");
    o.AddComponent<InheritsFrameOnly>("b");
    o.AddComponent<HiddenAfterFrame>();
    o.AddComponent<Recorder>("c");
  });
  // The first frame includes Start calls; clearing after it leaves a plain frame to compare.
  h.Step();
  calls.clear();
  h.Step();
  // Within each phase the calls follow the order in which the components were added, across
  // different classes: "b" falls between "a" and "c".
  EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                             "a.LateUpdate", "h.LateUpdate", "c.LateUpdate"}));
}

// Objects switched on and off and moved between parents at random: after each change every
// object's active-in-hierarchy state matches its own flag and its ancestors'.
TEST_F(WorldLifecycleTest, ActiveInHierarchyFollowsEverySwitchAndMove) {
  std::vector<GameObject*> objects;
  // Builds a binary tree of eight: object i hangs under object (i - 1) / 2, so 1 and 2 are under
  // the root, 3 and 4 under 1, and 7 under 3.
  h.Make("Root", [&](GameObject& root) {
    objects.push_back(&root);
    for (int i = 1; i < 8; ++i)
      objects.push_back(&root.scene()->CreateObject("N" + std::to_string(i), &objects[(i - 1) / 2]->transform));
  });
  // Works out the expected state afresh by walking up the parents, as a check on the state the
  // objects report.
  const auto walked = [](const GameObject& o) {
    for (const platform::Transform* t = &o.transform; t; t = t->parent())
      if (!t->gameObject.activeSelf()) return false;
    return true;
  };
  // The walk begins at the object itself, so an object counts as its own ancestor. That rules out
  // parenting it to itself as well as to a descendant, either of which would make a loop.
  const auto isAncestor = [](const GameObject& a, const GameObject& of) {
    for (const platform::Transform* t = &of.transform; t; t = t->parent())
      if (t == &a.transform) return true;
    return false;
  };
  for (int change = 0; change < 300; ++change) {
    GameObject& target = *objects[platform::Random::Range(0, static_cast<int>(objects.size()))];
    // Ten equally likely values for eight objects: 0 flips the active flag, 1 detaches the object
    // from its parent, and 2 to 9 pick objects 0 to 7 as the new parent.
    const int choice = platform::Random::Range(0, static_cast<int>(objects.size()) + 2);
    if (choice == 0) {
      target.SetActive(!target.activeSelf());
    } else if (choice == 1) {
      target.transform.SetParent(nullptr);
    } else if (GameObject& parent = *objects[choice - 2]; !isAncestor(target, parent)) {
      target.transform.SetParent(&parent.transform);
    }
    // All objects are checked, not just the changed one, because a switch or move also affects its
    // descendants.
    for (const GameObject* o : objects)
      ASSERT_EQ(o->activeInHierarchy(), walked(*o)) << o->name << " after change " << change;
  }
}

TEST(RandomSourceTest, FloatRangeIncludesBothEndsAndIntRangeExcludesMax) {
  testing_support::Harness h(3);
  // Remembers whether 2, the largest whole number allowed by a limit of 3, ever came up; the
  // bounds checks alone would pass if it never did.
  bool sawMaxInt = false;
  for (int i = 0; i < 2000; ++i) {
    const float f = platform::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    const int n = platform::Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    sawMaxInt = sawMaxInt || n == 2;
  }
  EXPECT_TRUE(sawMaxInt);
  // With equal ends the integer range has nothing to draw from, and the result is the lower end.
  EXPECT_EQ(platform::Random::Range(5, 5), 5);
  EXPECT_EQ(platform::Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomSourceTest, SameSeedReplaysTheSameDraws) {
  std::vector<float> first, second;
  {
    // The number given to the harness seeds the random source. Each harness lives in its own
    // block, so the first is gone before the second starts the sequence over.
    testing_support::Harness h(11);
    for (int i = 0; i < 5; ++i) first.push_back(platform::Random::Range(0.0f, 10.0f));
  }
  {
    testing_support::Harness h(11);
    for (int i = 0; i < 5; ++i) second.push_back(platform::Random::Range(0.0f, 10.0f));
  }
  // Exact equality is right here: the same seed must repeat the very same values.
  EXPECT_EQ(first, second);
}

}  // namespace
