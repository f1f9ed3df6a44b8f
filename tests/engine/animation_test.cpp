/*
 * Drives the engine's animator through a test harness frame by frame and checks state names, state
 * times, poses and event counts after known amounts of game time. The fixture owns the harness,
 * and its helpers build an object named "Rig" and step the clock, so expected values follow from
 * frame count times step. Most tests build clips, add them to a controller as named states, hand
 * it to an animator and then run frames. Two table-driven suites cover how often events fire and
 * what happens when an event interrupts its own animator. The last test needs no harness, as it
 * evaluates a track directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/animation.h"
#include "platform/log.h"
#include "tests/support/harness.h"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::GameObject;
using platform::Vec3;

namespace {

class AnimationTest : public ::testing::Test {
protected:
  // An object "Rig" with an animator on the given controller.
  Animator& MakeAnimator(std::shared_ptr<AnimatorController> controller) {
    GameObject& rig = h.Make("Rig", [&](GameObject& o) { o.AddComponent<Animator>().controller = controller; });
    return *rig.GetComponent<Animator>();
  }
  // With the default step, n frames advance the game by n tenths of a second, so Frames(3) leaves
  // a state begun at zero near 0.3.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) h.Frame(seconds);
  }
  testing_support::Harness h;
};

// The state added first is the one an animator enters by itself, so tests that never call Play
// begin in "human_idle". Only "once" does not loop; it ends at 0.5 s.
std::shared_ptr<AnimatorController> IdleRunAndOnce() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("human_idle", AnimationClip("idle", 1, true));
  controller->AddState("human_run", AnimationClip("run", 1, true));
  controller->AddState("once", AnimationClip("once", 0.5f, false));
  return controller;
}

// The frame that enters the default state also advances it, so the time after one frame is 0.1 and
// not 0.
TEST_F(AnimationTest, DefaultStateIsEnteredAtTheFirstFrame) {
  Animator& animator = MakeAnimator(IdleRunAndOnce());
  h.Frame(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "human_idle");
  EXPECT_NEAR(animator.CurrentStateTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationTest, PlayingTheCurrentStateKeepsItRunningAndAnotherStateStartsAtZero) {
  Animator& animator = MakeAnimator(IdleRunAndOnce());
  animator.Play("human_run");
  Frames(3);
  // The state is already running, so this call must leave its time alone: 0.3 s stays, and the
  // next frame makes it 0.4.
  animator.Play("human_run");
  EXPECT_NEAR(animator.CurrentStateTime(), 0.3f, 1e-5f);
  h.Frame(0.1);
  EXPECT_NEAR(animator.CurrentStateTime(), 0.4f, 1e-5f);

  animator.Play("human_idle");
  EXPECT_EQ(animator.CurrentStateName(), "human_idle");
  EXPECT_EQ(animator.CurrentStateTime(), 0.0f);

  // "human_idle" is already current here, yet an explicit start time still moves it. Without one,
  // Play on a running state changes nothing.
  animator.Play("human_idle", 0.5f);
  EXPECT_NEAR(animator.CurrentStateTime(), 0.5f, 1e-6f);
}

// Ten frames make 1 s, twice the clip's length. The time stops at exactly 0.5 instead of running
// on, and the ended state no longer counts as playing, so Play restarts it where a running state
// would have been left alone.
TEST_F(AnimationTest, AStateThatPlayedToItsEndStartsAgainOnPlay) {
  Animator& animator = MakeAnimator(IdleRunAndOnce());
  animator.Play("once");
  Frames(10);
  EXPECT_FALSE(animator.IsPlaying("once"));
  EXPECT_EQ(animator.CurrentStateTime(), 0.5f);
  animator.Play("once");
  EXPECT_TRUE(animator.IsPlaying("once"));
  EXPECT_EQ(animator.CurrentStateTime(), 0.0f);
}

// A wrong name must cost nothing but a log line: the earlier state goes on with its 0.1 s, and the
// message names both the object and the state asked for.
TEST_F(AnimationTest, UnknownStateLogsAndKeepsTheCurrentOne) {
  Animator& animator = MakeAnimator(IdleRunAndOnce());
  animator.Play("human_run");
  h.Frame(0.1);
  animator.Play("human_fly");
  EXPECT_TRUE(h.Logged("Animator on 'Rig': no state 'human_fly'"));
  EXPECT_EQ(animator.CurrentStateName(), "human_run");
  EXPECT_NEAR(animator.CurrentStateTime(), 0.1f, 1e-5f);
}

// One row of the event table: how a 1 s clip is played, and how often its events at 0, 0.5 and 1 s
// are then expected to fire.
struct EventCase {
  const char* label;
  bool loop;
  float speed;
  int frames;  // of 0.1 s
  int atStart, atMiddle, atEnd;
};

class AnimationEventTest : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

// Worked for 22 looping frames, or 2.2 s: passes begin at 0, 1 and 2 s, so "start" fires three
// times; "middle" falls at 0.5 and 1.5 s and "end" at 1 and 2 s, so each of those fires twice.
TEST_P(AnimationEventTest, EachEventRunsOncePerPass) {
  const EventCase& c = GetParam();
  std::map<std::string, int> fired;
  AnimationClip clip("clip", 1, c.loop);
  // Only the first element names std::pair; the braced ones take the type deduced from it. Each
  // handler copies its name pointer, since the loop variable is gone when the event runs, but
  // shares the one map by reference.
  for (const auto& event : {std::pair{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}})
    clip.AddEvent(event.first, [&fired, name = event.second](GameObject&) { ++fired[name]; });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("state", clip);
  Animator& animator = MakeAnimator(controller);
  animator.speed = c.speed;
  Frames(c.frames);
  // Indexing a map with a missing key yields a zero count, so an event that did not fire compares
  // correctly with an expected 0.
  EXPECT_EQ(fired["start"], c.atStart);
  EXPECT_EQ(fired["middle"], c.atMiddle);
  EXPECT_EQ(fired["end"], c.atEnd);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimationEventTest,
                         ::testing::Values(EventCase{"LoopTwoAndABitPasses", true, 1, 22, 3, 2, 2},
                                           EventCase{"OnceEndsAndStaysEnded", false, 1, 22, 1, 1, 1},
                                           EventCase{"OnceBeforeItsEnd", false, 1, 9, 1, 1, 0},
                                           EventCase{"SpeedTwoHalvesTheTime", true, 2, 11, 3, 2, 2},
                                           EventCase{"SpeedZeroHolds", true, 0, 22, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// The clip lasts 0.1 s, so a single 0.32 s frame crosses its event at 0.05, 0.15 and 0.25 s. The
// next would come at 0.35 s, which gives three.
TEST_F(AnimationTest, OneLongFrameRunsEveryPassItCrosses) {
  int fired = 0;
  AnimationClip clip("spin", 0.1f, true);
  clip.AddEvent(0.05f, [&](GameObject&) { ++fired; });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("spin", clip);
  MakeAnimator(controller);
  h.Frame(0.32);
  EXPECT_EQ(fired, 3);
}

// What an event may do to its own animator; each ends the pass there.
struct SwitchAwayCase {
  const char* label;
  std::function<void(GameObject&)> action;
};

class AnimationSwitchAwayTest : public AnimationTest, public ::testing::WithParamInterface<SwitchAwayCase> {};

// The first event acts at 0.1 s and the second waits at 0.2 s. In the restart case the state goes
// back to zero each time it reaches 0.1 s, so the extra frames must not reach the second event
// either.
TEST_P(AnimationSwitchAwayTest, LaterEventsOfThePassDoNotRun) {
  int later = 0;
  AnimationClip clip("clip", 1, true);
  clip.AddEvent(0.1f, GetParam().action);
  clip.AddEvent(0.2f, [&](GameObject&) { ++later; });
  // The shared controller supplies "human_run" as a target to switch to. Since its own first state
  // would otherwise be entered, the clip has to be made the default explicitly.
  auto controller = IdleRunAndOnce();
  controller->AddState("clip", clip);
  controller->SetDefaultState("clip");
  MakeAnimator(controller);
  h.Frame(0.3);  // both events fall in this one advance
  Frames(3);
  EXPECT_EQ(later, 0);
}

// The restart passes a start time of 0 because Play without one would leave the running state as
// it is.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationSwitchAwayTest,
    ::testing::Values(
        SwitchAwayCase{"PlaysAnotherState", [](GameObject& o) { o.GetComponent<Animator>()->Play("human_run"); }},
        SwitchAwayCase{"RestartsItsState", [](GameObject& o) { o.GetComponent<Animator>()->Play("clip", 0); }},
        SwitchAwayCase{"DisablesTheAnimator", [](GameObject& o) { o.GetComponent<Animator>()->SetEnabled(false); }},
        SwitchAwayCase{"DeactivatesTheObject", [](GameObject& o) { o.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimationTest, EventDestroyingItsObjectIsSafe) {
  int fired = 0;
  AnimationClip clip("vanish", 0.2f, false);
  clip.AddEvent(0.1f, [&](GameObject& o) {
    ++fired;
    platform::Destroy(o);
  });
  clip.AddEvent(0.2f, [&](GameObject&) { ++fired; });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("vanish", clip);
  // The returned reference is dropped on purpose: the animator goes away with its object during
  // the next frame.
  MakeAnimator(controller);
  h.Frame(0.2);  // destruction waits for the end of the frame, so the pass goes on
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(h.scene().Find("Rig"), nullptr);
  // Further frames check that nothing still tries to advance the destroyed animator.
  Frames(2);
}

// The empty path poses the animator's own object, moving x from 0 to 10 in one second. Three
// frames give x = 3. The five frames spent disabled are not caught up afterwards, so one more
// enabled frame gives 4 and not 9.
TEST_F(AnimationTest, DisabledAnimatorHoldsItsTimeAndPose) {
  AnimationClip clip("slide", 1, true);
  clip.AddKey("", AnimatedProperty::Position, 0, {0, 0, 0});
  clip.AddKey("", AnimatedProperty::Position, 1, {10, 0, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("slide", clip);
  Animator& animator = MakeAnimator(controller);
  Frames(3);
  animator.SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(animator.CurrentStateTime(), 0.3f, 1e-5f);
  EXPECT_NEAR(animator.transform().localPosition().x, 3.0f, 1e-4f);
  animator.SetEnabled(true);
  h.Frame(0.1);
  EXPECT_NEAR(animator.transform().localPosition().x, 4.0f, 1e-4f);
}

// At 0.25 s the lid is a quarter of the way between its keys: y = 1 + 0.25 * 2 = 1.5 and the pitch
// is -80 * 0.25 = -20 degrees. The scale track has a single key at 0.5 s, which holds before its
// time as well as after.
TEST_F(AnimationTest, TracksPoseChildrenByPathBetweenAndAfterTheirKeys) {
  GameObject& cart = h.Make("Cart", [](GameObject& o) {
    GameObject& body = o.scene()->CreateObject("Body", &o.transform);
    o.scene()->CreateObject("Lid", &body.transform);
    o.AddComponent<Animator>();
  });
  platform::Transform& lid = *cart.transform.Find("Body")->Find("Lid");
  AnimationClip open("open", 1, false);
  open.AddKey("Body/Lid", AnimatedProperty::Position, 0, {0, 1, 0});
  open.AddKey("Body/Lid", AnimatedProperty::Position, 1, {0, 3, 0});
  open.AddKey("Body/Lid", AnimatedProperty::Rotation, 0, {0, 0, 0});
  open.AddKey("Body/Lid", AnimatedProperty::Rotation, 1, {-80, 0, 0});
  open.AddKey("Body/Lid", AnimatedProperty::Scale, 0.5f, {2, 2, 2});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("idle", AnimationClip("idle", 1, true));
  controller->AddState("GarbageCart_Open", open);
  auto& animator = *cart.GetComponent<Animator>();
  animator.controller = controller;

  animator.Play("GarbageCart_Open");
  EXPECT_EQ(lid.localPosition(), Vec3(0, 1, 0)) << "a new state poses at its start at once";
  Frames(1, 0.25);
  EXPECT_NEAR(lid.localPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(platform::Angle(lid.localRotation(), platform::Euler(-20, 0, 0)), 0.0f, 0.05f);
  EXPECT_EQ(lid.localScale(), Vec3(2, 2, 2));
  // This brings the time to 0.25 + 0.9 = 1.15 s, past the end of the clip, so the lid must rest
  // exactly on its last keys. "Body" is only a step in the path and keeps its own position.
  Frames(3, 0.3);
  EXPECT_EQ(lid.localPosition(), Vec3(0, 3, 0));
  EXPECT_NEAR(platform::Angle(lid.localRotation(), platform::Euler(-80, 0, 0)), 0.0f, 0.05f);
  EXPECT_EQ(cart.transform.Find("Body")->localPosition(), Vec3(0, 0, 0));
}

// The track names a child that does not exist when the state begins, so its target must be looked
// up again later. The pose must also be written on each frame even though the single key gives the
// same value every time.
TEST_F(AnimationTest, HeldPoseFollowsLateChildrenAndWinsOverOtherWrites) {
  GameObject& rig = h.Make("Rig", [](GameObject& o) { o.AddComponent<Animator>(); });
  AnimationClip hold("hold", 1, true);
  hold.AddKey("Flag", AnimatedProperty::Rotation, 0, {0, 90, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("hold", hold);
  rig.GetComponent<Animator>()->controller = controller;
  Frames(1);

  platform::Transform& flag = rig.scene()->CreateObject("Flag", &rig.transform).transform;
  Frames(1);
  EXPECT_NEAR(platform::Angle(flag.localRotation(), platform::Euler(0, 90, 0)), 0.0f, 0.05f)
      << "a child made after the state began is found";
  flag.SetLocalRotation(platform::Euler(0, 0, 0));
  Frames(1);
  EXPECT_NEAR(platform::Angle(flag.localRotation(), platform::Euler(0, 90, 0)), 0.0f, 0.05f)
      << "an unchanged key still poses over a rotation set meanwhile";
}

// The second argument says which pair of keys the search begins at, and it may affect speed but
// not the result. Four keys make three pairs, so starts 3 and 4 lie out of range on purpose. The
// times cover before the first key, on keys, between them and after the last.
TEST(AnimationTrackTest, ASearchFromAnyPairOfKeysFindsTheSameValue) {
  platform::AnimationTrack track{
      "", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {3, {2, 4, 0}}, {4, {0, 0, 0}}}};
  for (const float time : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f, 3.5f, 4.0f, 9.0f, 0.25f})
    for (std::size_t start = 0; start < 5; ++start) {
      // A separate variable is passed so that the loop counter is untouched if the search moves
      // it.
      std::size_t segment = start;
      EXPECT_EQ(track.Evaluate(time, segment), track.Evaluate(time)) << "time " << time << " from pair " << start;
    }
}

}  // namespace
