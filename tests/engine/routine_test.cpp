/*
 * Starts coroutines on components and checks in which frame each goes on, what ends it and how an
 * asset load wakes it. The routines of Ticker and Loader leave marks in public members; a test
 * starts one, moves the world on with h.Frame() or h.RunFor() and reads the marks, or asks the
 * world how many routines remain. The first frame count seen, before any h.Frame(), is 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/time.h"
#include "tests/support/harness.h"

using platform::Component;
using platform::GameObject;
using platform::Routine;

namespace {

class Ticker : public Component {
public:
  std::vector<std::int64_t> frames;
  // Game time before the wait and, once it is over, after it.
  std::vector<double> times;
  bool finished = false;

  Routine EveryFrame(int count) {
    for (int i = 0; i < count; ++i) {
      frames.push_back(platform::Time::FrameCount());
      co_await platform::NextFrame{};
    }
    // Reached one frame after the last entry, because the loop waits after each one: a count of 3
    // notes frames 0, 1 and 2 and finishes in frame 3.
    finished = true;
  }
  Routine Waits(float seconds) {
    times.push_back(platform::Time::GameTime());
    co_await platform::WaitForSeconds{seconds};
    times.push_back(platform::Time::GameTime());
    finished = true;
  }
  Routine StopsItself() {
    co_await platform::NextFrame{};
    // The routine is stopped from within its own body, which still runs on to the next wait; that
    // is why finished gets set.
    gameObject().SetActive(false);
    finished = true;
    co_await platform::NextFrame{};
    // A mark that appears only if the stopped routine is resumed after all.
    frames.push_back(-1);
  }
};

class RoutineTest : public ::testing::Test {
protected:
  Ticker& MakeTicker() {
    return *h.Make("T", [](GameObject& o) { o.AddComponent<Ticker>(); }).GetComponent<Ticker>();
  }
  testing_support::Harness h;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
  Ticker& t = MakeTicker();
  t.StartCoroutine(t.EveryFrame(3));
  // StartCoroutine() itself ran the body up to its first wait; no frame has passed yet.
  EXPECT_EQ(t.frames, (std::vector<std::int64_t>{0}));
  h.Frame(0.016);
  h.Frame(0.016);
  h.Frame(0.016);
  EXPECT_EQ(t.frames, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_TRUE(t.finished);
  EXPECT_EQ(h.world().routines.Count(), 0u);
}

TEST_F(RoutineTest, WaitForSecondsResumesInTheFirstFrameAtOrPastTheWait) {
  Ticker& t = MakeTicker();
  t.StartCoroutine(t.Waits(0.05f));
  // Frames of 0.02 s reach 0.04 after two, short of 0.05, and 0.06 after three, which is the time
  // noted on resuming.
  h.Frame(0.02);
  h.Frame(0.02);
  EXPECT_FALSE(t.finished);
  h.Frame(0.02);
  ASSERT_TRUE(t.finished);
  EXPECT_NEAR(t.times[1], 0.06, 1e-6);
}

TEST_F(RoutineTest, WaitCountsGameTimeSoTimeScaleStretchesIt) {
  Ticker& t = MakeTicker();
  platform::Time::SetTimeScale(0.5f);
  t.StartCoroutine(t.Waits(0.1f));
  h.RunFor(0.09);
  EXPECT_FALSE(t.finished);
  h.RunFor(0.02);
  EXPECT_TRUE(t.finished);
}

// The action is a plain function pointer, so the lambdas in the table may not capture anything.
struct OwnerCase {
  const char* name;
  void (*act)(GameObject&);
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwnerTest, StopsForGoodWhenItsObjectIsDeactivatedOrDestroyed) {
  Ticker& t = MakeTicker();
  // Tells afterwards whether the component still exists; the plain reference t may be used only if
  // it does.
  platform::Ref<Ticker> alive = &t;
  t.StartCoroutine(t.EveryFrame(100));
  h.Frame(0.016);
  GetParam().act(t.gameObject());
  h.Frame(0.016);
  EXPECT_EQ(h.world().routines.Count(), 0u);
  if (alive) {
    t.gameObject().SetActive(true);
    h.Frame(0.016);
    // Two entries, from frames 0 and 1: activating the object again does not bring the routine
    // back.
    EXPECT_EQ(t.frames.size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, RoutineOwnerTest,
                         ::testing::Values(OwnerCase{"Deactivated", [](GameObject& o) { o.SetActive(false); }},
                                           OwnerCase{"Destroyed", [](GameObject& o) { platform::Destroy(o); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
  Ticker& t = MakeTicker();
  t.StartCoroutine(t.EveryFrame(2));
  // Unlike deactivating the object, this leaves the routine alone: it finishes in the second
  // frame.
  t.SetEnabled(false);
  h.Frame(0.016);
  h.Frame(0.016);
  EXPECT_TRUE(t.finished);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  Ticker& t = MakeTicker();
  t.StartCoroutine(t.StopsItself());
  h.Frame(0.016);
  // The routine has already deactivated its object in the frame before; this one would add the -1
  // if it were still being resumed.
  h.Frame(0.016);
  EXPECT_TRUE(t.finished);
  EXPECT_TRUE(t.frames.empty());
  EXPECT_EQ(h.world().routines.Count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  Ticker& t = MakeTicker();
  t.gameObject().SetActive(false);
  EXPECT_FALSE(t.StartCoroutine(t.EveryFrame(1)));
  EXPECT_TRUE(h.Logged("Routine not started: object 'T' is inactive"));
}

class Loader : public Component {
public:
  // Kept in a member so that a test can look at the load while the routine waits for it.
  platform::AssetHandle handle;
  bool resumed = false;
  // The address is taken by value because a coroutine keeps its own copy of such a parameter
  // across waits, while a reference could outlive its string.
  Routine AwaitLoad(std::string address) {
    handle = platform::Addressables::LoadAssetAsync(address);
    co_await handle;
    resumed = true;
  }
};

TEST_F(RoutineTest, AssetLoadCompletesInALaterFrameAndWakesItsRoutine) {
  platform::Addressables::Register("RoutineTestMap", platform::Template{"Map", [](GameObject&) {}});
  Loader& l = *h.Make("L", [](GameObject& o) { o.AddComponent<Loader>(); }).GetComponent<Loader>();
  l.StartCoroutine(l.AwaitLoad("RoutineTestMap"));
  // Even for a registered address the load is not finished within the starting call, so the
  // routine really has to wait.
  EXPECT_EQ(l.handle.Status(), platform::AsyncStatus::InProgress);
  h.Frame(0.016);
  h.Frame(0.016);
  EXPECT_TRUE(l.resumed);
  EXPECT_EQ(l.handle.Status(), platform::AsyncStatus::Succeeded);
  EXPECT_EQ(l.handle.Result().name, "Map");
}

TEST_F(RoutineTest, CallbacksRunOnceIncludingOneAddedAfterCompletion) {
  // Nothing is registered at this address, so the load fails; the callbacks run on failure too.
  auto handle = platform::Addressables::LoadAssetAsync("NoSuchAddress");
  int early = 0;
  int late = 0;
  handle.Completed([&](const platform::AssetHandle&) { ++early; });
  h.Frame(0.016);
  h.Frame(0.016);
  EXPECT_EQ(handle.Status(), platform::AsyncStatus::Failed);
  EXPECT_EQ(early, 1);
  handle.Completed([&](const platform::AssetHandle&) { ++late; });
  // A callback added to a finished load is not called on the spot but in a later frame.
  EXPECT_EQ(late, 0);
  h.Frame(0.016);
  h.Frame(0.016);
  // Adding the second callback must not run the first one again.
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
  EXPECT_TRUE(h.Logged("Asset load failed: nothing at address 'NoSuchAddress'"));
}

}  // namespace
