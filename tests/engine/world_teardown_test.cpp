// Destroy calls that change the scene graph while it is being torn down, and what the next
// scene's creation calls can still see of the old one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/component.h"
#include "tests/support/harness.h"

using platform::Component;
using platform::GameObject;
using platform::Ref;
using platform::Scene;
using platform::SceneManager;

namespace {

// Shared by the Recorder instances in this file. It sits outside the fixture so that destroy calls
// made during teardown can still append to it after the objects that own the recorders are gone.
std::vector<std::string> calls;

class Recorder : public Component {
public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

private:
  std::string label_;
};

// Lets its children go when switched off, as a cart lets its loaded bags go.
class ChildReleaser : public Component {
public:
  void OnDisable() override {
    while (transform().childCount() > 0) transform().GetChild(0).SetParent(nullptr);
  }
};

// Creates a new object in the middle of teardown. The copy carries its own Recorder, so a
// "copy.OnDestroy" entry shows that an object born during the destruction was destroyed as well.
class CopyOnDestroy : public Component {
public:
  void OnDestroy() override {
    platform::Instantiate(platform::Template{"Copy", [](GameObject& o) { o.AddComponent<Recorder>("copy"); }});
  }
};

// Lets a sibling go from its own destroy call.
class SiblingReleaser : public Component {
public:
  Ref<GameObject> sibling;
  void OnDestroy() override {
    if (sibling) sibling->transform.SetParent(nullptr);
  }
};

// Detaches its own object while that object is being destroyed, whereas SiblingReleaser detaches a
// different one. The tests expect opposite results: this object still goes, the sibling stays.
class LeaveParentOnDestroy : public Component {
public:
  void OnDestroy() override { transform().SetParent(nullptr); }
};

// Sets ins in Awake and has no code that clears it, so a later empty reading has to come from the
// Ref noticing that its target was destroyed.
class Manager : public Component {
public:
  static inline Ref<Manager> ins;
  void Awake() override { ins = this; }
};

// Notes, at its creation, whether the previous scene's manager still reads as present.
class ManagerReader : public Component {
public:
  static inline bool sawManager = false;
  void Awake() override { sawManager = static_cast<bool>(Manager::ins); }
};

class WorldTeardownTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The list outlives each test, so entries left from an earlier one would be added to the
    // numbers Count returns.
    calls.clear();
    // This scene creates exactly one root, so any further root found after the change is a
    // survivor of the old scene.
    SceneManager::Register("TeardownEmpty", [](Scene& s) { s.CreateObject("Fresh"); });
  }
  long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
  testing_support::Harness h;
};

TEST_F(WorldTeardownTest, ChildrenLetGoDuringASceneChangeGoWithTheScene) {
  SceneManager::Register("TeardownCarts", [](Scene& s) {
    for (int i = 0; i < 3; ++i) {
      GameObject& cart = s.CreateObject("Cart");
      cart.AddComponent<ChildReleaser>();
      for (int j = 0; j < 5; ++j) s.CreateObject("Bag", &cart.transform).AddComponent<Recorder>("bag");
    }
  });
  h.LoadScene("TeardownCarts");
  h.Step();
  SceneManager::LoadScene("TeardownEmpty");
  h.Step(2);
  // 3 carts with 5 bags each make 15. A bag that escaped to the root and was missed would lower
  // the number, and one destroyed twice would raise it.
  EXPECT_EQ(Count("bag.OnDestroy"), 15);
  ASSERT_EQ(h.scene().roots().size(), 1u);
  EXPECT_EQ(h.scene().roots()[0]->name, "Fresh");
}

TEST_F(WorldTeardownTest, CopyMadeWhileTheSceneIsDestroyedGoesWithIt) {
  SceneManager::Register("TeardownCopiers", [](Scene& s) {
    for (int i = 0; i < 4; ++i) s.CreateObject("Copier").AddComponent<CopyOnDestroy>();
  });
  h.LoadScene("TeardownCopiers");
  h.Step();
  SceneManager::LoadScene("TeardownEmpty");
  h.Step(2);
  // Four copiers leave one copy each, and each copy must have received its own destroy call.
  EXPECT_EQ(Count("copy.OnDestroy"), 4);
  EXPECT_EQ(h.scene().roots().size(), 1u);
}

TEST_F(WorldTeardownTest, ChildLetGoByASiblingsDestroyCallOutlivesTheDestroyedParent) {
  Ref<GameObject> released;
  GameObject& parent = h.Make("Cart", [&](GameObject& cart) {
    auto& releaser = cart.scene()->CreateObject("Holder", &cart.transform).AddComponent<SiblingReleaser>();
    GameObject& bag = cart.scene()->CreateObject("Bag", &cart.transform);
    bag.AddComponent<Recorder>("bag");
    // The link is made here because the bag does not exist yet when the releaser is added.
    releaser.sibling = &bag;
    released = &bag;
  });
  h.Step();
  platform::Destroy(parent);
  h.Step(2);
  // Must hold before the lines below dereference the Ref, which reads empty once its object is
  // destroyed.
  ASSERT_TRUE(released);
  EXPECT_TRUE(released->activeInHierarchy());
  EXPECT_EQ(released->transform.parent(), nullptr);
  EXPECT_EQ(Count("bag.OnDestroy"), 0);
  // The cart was a root before and the bag is one now, so a count of 1 means the cart is gone and
  // nothing else was left behind.
  EXPECT_EQ(h.scene().roots().size(), 1u);
}

TEST_F(WorldTeardownTest, ChildTryingToLeaveItsDestroyedParentIsDestroyedWithIt) {
  GameObject& parent = h.Make("Parent", [](GameObject& p) {
    for (int i = 0; i < 4; ++i) {
      GameObject& child = p.scene()->CreateObject("Child", &p.transform);
      child.AddComponent<LeaveParentOnDestroy>();
      child.AddComponent<Recorder>("child");
    }
  });
  h.Step();
  platform::Destroy(parent);
  h.Step(2);
  EXPECT_EQ(Count("child.OnDestroy"), 4);
  EXPECT_TRUE(h.scene().roots().empty());
}

TEST_F(WorldTeardownTest, PreviousScenesManagerReadsEmptyInTheNextScenesCreationCalls) {
  SceneManager::Register("TeardownManager", [](Scene& s) { s.CreateObject("Manager").AddComponent<Manager>(); });
  SceneManager::Register("TeardownReader", [](Scene& s) { s.CreateObject("Reader").AddComponent<ManagerReader>(); });
  h.LoadScene("TeardownManager");
  h.Step();
  // Without this check the final expectation would also pass if the manager had never been
  // registered at all.
  ASSERT_TRUE(Manager::ins);
  SceneManager::LoadScene("TeardownReader");
  h.Step();
  EXPECT_FALSE(ManagerReader::sawManager);
  EXPECT_FALSE(Manager::ins);
}

}  // namespace
