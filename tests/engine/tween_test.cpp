/*
 * Runs tweens on scene objects in a harness with simulated time, and checks where they put their
 * targets, when they complete and what ends them early. A tween made through Tweens does nothing
 * until the harness moves time on; the handle it returns tells whether it is still active and can
 * kill it. Most expected positions are the elapsed share of the duration put through the ease, so
 * the tests set Linear where they want plain numbers. Tests that loop over cases build a harness
 * for each one, so no object or tween carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/tween.h"
#include "tests/support/harness.h"
#include "tests/support/vec_near.h"

using platform::Ease;
using platform::GameObject;
using platform::PathMode;
using platform::PathType;
using platform::RotateMode;
using platform::Transform;
using platform::Tween;
using platform::Tweens;
using platform::Vec3;

namespace {

using testing_support::ExpectVecNear;

class TweenTest : public ::testing::Test {
protected:
  GameObject& Make(const char* name = "O") { return h.scene().CreateObject(name); }
  testing_support::Harness h;
};

TEST_F(TweenTest, EachKindEndsExactlyAtItsEndValueThenCallsBackOnce) {
  struct Case {
    const char* name;
    // value is the subject of To, which moves no transform; the other kinds ignore it.
    std::function<Tween(Transform&, float& value)> start;
    std::function<void(const Transform&, float value)> expectEnd;
  };
  // World positions pass through the turned parent and pick up rounding, so they are compared with
  // a tolerance. Local positions and scales must match exactly.
  const Case cases[] = {
      {"Move",
       [](Transform& t, float&) {
         return Tweens::Move(t, {1, 2, 3}, 0.5f);
       },
       [](const Transform& t, float) {
         ExpectVecNear(t.position(), {1, 2, 3});
       }},
      {"LocalMove",
       [](Transform& t, float&) {
         return Tweens::LocalMove(t, {1, 2, 3}, 0.5f);
       },
       [](const Transform& t, float) { EXPECT_EQ(t.localPosition(), Vec3(1, 2, 3)); }},
      {"Rotate",
       [](Transform& t, float&) {
         return Tweens::Rotate(t, {0, 90, 0}, 0.5f);
       },
       [](const Transform& t, float) { EXPECT_LT(platform::Angle(t.rotation(), platform::Euler(0, 90, 0)), 0.01f); }},
      {"LocalRotate whole turn",
       [](Transform& t, float&) {
         // A whole turn ends at the orientation it started from, hence the identity as end value.
         // The turning in between is measured in the whole-angle test.
         return Tweens::LocalRotate(t, {0, 0, 360}, 0.5f, RotateMode::FastBeyond360);
       },
       [](const Transform& t, float) { EXPECT_LT(platform::Angle(t.localRotation(), platform::kIdentity), 0.01f); }},
      {"Scale", [](Transform& t, float&) { return Tweens::Scale(t, Vec3(2, 3, 4), 0.5f); },
       [](const Transform& t, float) { EXPECT_EQ(t.localScale(), Vec3(2, 3, 4)); }},
      {"Scale to nothing", [](Transform& t, float&) { return Tweens::Scale(t, 0.0f, 0.5f); },
       [](const Transform& t, float) { EXPECT_EQ(t.localScale(), Vec3(0)); }},
      {"Jump",
       [](Transform& t, float&) {
         return Tweens::Jump(t, {13, 0, 0}, 2, 2, 0.5f);
       },
       [](const Transform& t, float) {
         ExpectVecNear(t.position(), {13, 0, 0});
       }},
      {"To",
       [](Transform&, float& value) {
         return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 5, 0.5f);
       },
       [](const Transform&, float value) { EXPECT_EQ(value, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::Harness local;
    // Under a moved and turned parent, so that world and local values differ.
    GameObject& parent = local.scene().CreateObject("Parent");
    parent.transform.SetPosition({10, 0, 0});
    parent.transform.SetEulerAngles({0, 30, 0});
    GameObject& object = local.scene().CreateObject("O", &parent.transform);
    float value = 0;
    int completions = 0;
    Tween tween = c.start(object.transform, value).OnComplete([&] { ++completions; });
    local.RunFor(0.25);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    local.RunFor(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 1);
    c.expectEnd(object.transform, value);
    // Running on past the end shows that completion is not reported a second time.
    local.RunFor(0.1);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, JumpArcsAboveTheStraightLine) {
  GameObject& bag = Make();
  // Two jumps of height 3 over 8 units in one second, so each takes 0.5 s and covers 4 units. At
  // 0.25 s the bag is at the top of the first, at x = 2 and y = 3; at 0.5 s it touches down at x =
  // 4.
  Tweens::Jump(bag.transform, {8, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
  h.RunFor(0.25);
  ExpectVecNear(bag.transform.position(), {2, 3, 0}, 1e-3f);
  h.RunFor(0.25);
  ExpectVecNear(bag.transform.position(), {4, 0, 0}, 1e-3f);
}

TEST_F(TweenTest, TakesItsStartValuesAtItsFirstUpdateNotWhenMade) {
  GameObject& object = Make();
  Tweens::Move(object.transform, {10, 0, 0}, 1).SetEase(Ease::Linear);
  // Half way from 4 to 10 is 7. A start value taken when the tween was made would give 5 instead.
  object.transform.SetPosition({4, 0, 0});
  h.RunFor(0.5);
  ExpectVecNear(object.transform.position(), {7, 0, 0});
}

TEST_F(TweenTest, DelayHoldsTheTweenBackAndItStartsFromWhereTheObjectIsThen) {
  GameObject& object = Make();
  Tween tween = Tweens::Move(object.transform, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  // Still inside the delay of 0.5 s: the tween is active but not playing, and leaves the object
  // alone.
  h.RunFor(0.4);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(object.transform.position(), Vec3(0));
  object.transform.SetPosition({4, 0, 0});
  // 0.4 + 0.6 makes 1 s, of which 0.5 s is delay and 0.5 s movement: half way from the new start 4
  // to 10 is 7.
  h.RunFor(0.6);
  ExpectVecNear(object.transform.position(), {7, 0, 0});
  h.RunFor(0.5);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(object.transform.position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, WithoutAnEaseOutQuadApplies) {
  GameObject& object = Make();
  Tweens::Move(object.transform, {10, 0, 0}, 1);
  h.RunFor(0.5);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10; Linear would give 5.
  ExpectVecNear(object.transform.position(), {7.5f, 0, 0});
}

TEST_F(TweenTest, DurationZeroEndsAtItsFirstUpdate) {
  GameObject& object = Make();
  int completions = 0;
  Tweens::Scale(object.transform, 0.0f, 0).OnComplete([&] { ++completions; });
  // Even without a duration nothing runs inside the call that makes the tween, which leaves time
  // to attach OnComplete.
  EXPECT_EQ(completions, 0);
  h.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.transform.localScale(), Vec3(0));
}

TEST_F(TweenTest, WholeAngleRotationTurnsThroughEveryAngleWhileTheShortWayStaysPut) {
  GameObject& spun = Make("Spun");
  GameObject& still = Make("Still");
  // 720 degrees is the same orientation as 0. Fast therefore has no way to go, while FastBeyond360
  // runs through the angles themselves and makes two full turns.
  Tweens::Rotate(spun.transform, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Tweens::Rotate(still.transform, {0, 720, 0}, 1, RotateMode::Fast).SetEase(Ease::Linear);
  float turned = 0;
  float previous = spun.transform.eulerAngles().y;
  for (int frame = 0; frame < 50; ++frame) {
    h.Step();
    const float yaw = spun.transform.eulerAngles().y;
    float step = yaw - previous;
    // Yaw jumps where it wraps round, so the difference is brought back to within 180 degrees:
    // from 350 to 4.4 reads as -345.6 and becomes 14.4. This is unambiguous, as a frame turns just
    // 720 / 50 = 14.4 degrees.
    if (step < -180) step += 360;
    if (step > 180) step -= 360;
    EXPECT_GT(step, 0);
    turned += step;
    previous = yaw;
    EXPECT_LT(platform::Angle(still.transform.rotation(), platform::kIdentity), 0.01f);
    // Counted from 0, so this is the 13th step, and 13 steps of 0.02 s make the 0.26 s.
    if (frame == 12) {
      EXPECT_NEAR(yaw, 187.2f, 0.01f);  // 0.26 s of 720 degrees a second
    }
  }
  EXPECT_NEAR(turned, 720, 0.1f);
}

TEST_F(TweenTest, PathStartsAtTheObjectAndLookAheadTurnsItsChosenForwardAlongThePath) {
  struct Case {
    Vec3 forward;
    float heading;  // +1: the object's front leads, -1: its back leads
  };
  for (const Case c : {Case{{0, 0, 1}, 1}, Case{{0, 0, -1}, -1}}) {
    SCOPED_TRACE(c.heading);
    testing_support::Harness local;
    GameObject& cart = local.scene().CreateObject("Cart");
    cart.transform.SetPosition({0, 0, 0});
    // The cart's own position is the first point, so the path has two legs of 10 units, 20 in all.
    // A quarter of the time makes 5 units along the first leg.
    Tweens::Path(cart.transform, {{10, 0, 0}, {10, 0, 10}}, 1, PathType::Linear)
        .SetEase(Ease::Linear)
        .SetLookAt(0.01f, c.forward);
    local.RunFor(0.25);
    ExpectVecNear(cart.transform.position(), {5, 0, 0}, 1e-3f);
    ExpectVecNear(cart.transform.forward(), c.heading * Vec3(1, 0, 0), 1e-3f);
    // Leading with the back must come from a turn about the upright axis, not from tipping the
    // cart over.
    ExpectVecNear(cart.transform.up(), {0, 1, 0}, 1e-3f);
    // Three quarters of 20 units is 15, which is 5 beyond the corner, so the heading has changed
    // to the second leg.
    local.RunFor(0.5);
    ExpectVecNear(cart.transform.position(), {10, 0, 5}, 1e-3f);
    ExpectVecNear(cart.transform.forward(), c.heading * Vec3(0, 0, 1), 1e-3f);
    local.RunFor(0.25);
    EXPECT_EQ(cart.transform.position(), Vec3(10, 0, 10));
    // At the end no path is left to look ahead to, and the last heading has to stay.
    ExpectVecNear(cart.transform.forward(), c.heading * Vec3(0, 0, 1), 1e-3f);
  }
}

TEST_F(TweenTest, CurvedPathOutAndReversedPathBackEndOnTheirLastWaypoints) {
  const std::vector<Vec3> points{{0, 0, 0}, {5, 0, 2}, {9, 0, -3}, {12, 0, 4}};
  GameObject& cart = Make("Cart");
  int legs = 0;
  Tweens::Path(cart.transform, points, 5, PathType::CatmullRom, PathMode::Full3D, 10)
      .SetEase(Ease::InOutSine)
      .SetLookAt(0.01f, {0, 0, 1})
      .OnComplete([&] {
        ++legs;
        EXPECT_EQ(cart.transform.position(), points.back());
        // Started from the callback of the first leg, so the cart already stands on the first
        // point of the reversed list. Looking along -Z lets it back up instead of turning round.
        Tweens::Path(cart.transform, {points.rbegin(), points.rend()}, 5, PathType::CatmullRom, PathMode::Full3D, 10)
            .SetEase(Ease::InOutSine)
            .SetLookAt(0.01f, {0, 0, -1})
            .OnComplete([&] { ++legs; });
      });
  // The middle of the leg, where InOutSine moves fastest, so a single frame shows a clear
  // direction. A positive dot product below means the cart drives forwards, a negative one that it
  // backs up.
  h.RunFor(2.5);
  Vec3 before = cart.transform.position();
  h.Step();
  EXPECT_GT(glm::dot(cart.transform.forward(), cart.transform.position() - before), 0);
  // With the step above this comes to 5.02 s, just past the end of the first leg, so one leg is
  // counted and the way back is not yet done.
  h.RunFor(2.5);
  EXPECT_EQ(legs, 1);
  h.RunFor(2.5);
  before = cart.transform.position();
  h.Step();
  EXPECT_LT(glm::dot(cart.transform.forward(), cart.transform.position() - before), 0);
  h.RunFor(2.5);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(cart.transform.position(), points.front());
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    testing_support::Harness local;
    GameObject& object = local.scene().CreateObject("O");
    GameObject& unstarted = local.scene().CreateObject("Unstarted");
    int completions = 0;
    Tween tween = Tweens::Move(object.transform, {10, 0, 0}, 1).OnComplete([&] { ++completions; });
    // Still waiting out its delay when it is killed, so completing it must set the end value and
    // call back without it having played at all.
    Tween delayed = Tweens::Move(unstarted.transform, {0, 5, 0}, 1).SetDelay(1).OnComplete([&] { ++completions; });
    local.RunFor(0.5);
    const Vec3 reached = object.transform.position();
    tween.Kill(complete);
    delayed.Kill(complete);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(completions, complete ? 2 : 0);
    EXPECT_EQ(object.transform.position(), complete ? Vec3(10, 0, 0) : reached);
    EXPECT_EQ(unstarted.transform.position(), complete ? Vec3(0, 5, 0) : Vec3(0));
    // Time enough for both tweens to have gone on; a killed one must neither move its object nor
    // call back later.
    local.RunFor(1);
    EXPECT_EQ(completions, complete ? 2 : 0);
    EXPECT_EQ(object.transform.position(), complete ? Vec3(10, 0, 0) : reached);
    tween.Kill(true);  // an empty handle does nothing
    EXPECT_EQ(completions, complete ? 2 : 0);
  }
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilentlyWhileAnInactiveOneRunsOn) {
  GameObject& doomed = Make("Doomed");
  GameObject& child = h.scene().CreateObject("Child", &doomed.transform);
  GameObject& hidden = Make("Hidden");
  int doomedCompletions = 0;
  int hiddenCompletions = 0;
  float value = 0;
  Tween move = Tweens::Move(doomed.transform, {10, 0, 0}, 1).OnComplete([&] { ++doomedCompletions; });
  // Destroying the parent takes the child with it, so a tween on the child has to end as well.
  Tween childScale = Tweens::Scale(child.transform, 3.0f, 1).OnComplete([&] { ++doomedCompletions; });
  // To works on plain functions and knows no object. SetTarget ties it to doomed, so that it ends
  // with it.
  Tween linked = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetTarget(doomed).OnComplete([&] {
    ++doomedCompletions;
  });
  Tweens::Move(hidden.transform, {0, 0, 4}, 1).OnComplete([&] { ++hiddenCompletions; });
  // Inactive is not destroyed: this tween has to run to its end and call back.
  hidden.SetActive(false);
  h.RunFor(0.5);
  platform::Destroy(doomed);
  h.Step();
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(childScale.IsActive());
  EXPECT_FALSE(linked.IsActive());
  // Taken after the frame in which the tweens ended, so any later change means that one still
  // runs.
  const float valueAtDestroy = value;
  h.RunFor(1);
  EXPECT_EQ(doomedCompletions, 0);
  EXPECT_EQ(value, valueAtDestroy);
  EXPECT_EQ(hiddenCompletions, 1);
  EXPECT_EQ(hidden.transform.position(), Vec3(0, 0, 4));
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndMakeTweensSafely) {
  GameObject& a = Make("A");
  GameObject& b = Make("B");
  GameObject& c = Make("C");
  GameObject& d = Make("D");
  int bCompletions = 0;
  int cCompletions = 0;
  int dCompletions = 0;
  Tween made;
  Tween tweenB = Tweens::Move(b.transform, {0, 1, 0}, 1).OnComplete([&] { ++bCompletions; });
  Tween tweenD = Tweens::Move(d.transform, {0, 2, 0}, 1).OnComplete([&] { ++dCompletions; });
  Tween tweenA = Tweens::Move(a.transform, {1, 0, 0}, 0.1f);
  // Attached in a separate statement, because the callback uses the tweenA handle, which must be
  // assigned by then.
  tweenA.OnComplete([&] {
    // The tween is already completing, so asking it to complete again must not call this callback
    // a second time.
    tweenA.Kill(true);
    tweenB.Kill();
    // Completes another tween while tweens are being advanced: its end value and callback must
    // come now, and not again when its own second is over.
    tweenD.Kill(true);
    made = Tweens::Move(c.transform, {0, 0, 3}, 0).OnComplete([&] { ++cCompletions; });
  });
  h.RunFor(0.1);
  EXPECT_FALSE(tweenA.IsActive());
  EXPECT_FALSE(tweenB.IsActive());
  EXPECT_EQ(dCompletions, 1);
  EXPECT_EQ(d.transform.position(), Vec3(0, 2, 0));
  // Made while tweens advanced: it waits for the next frame even with no duration.
  EXPECT_TRUE(made.IsActive());
  EXPECT_EQ(c.transform.position(), Vec3(0));
  h.Step();
  EXPECT_EQ(cCompletions, 1);
  EXPECT_EQ(c.transform.position(), Vec3(0, 0, 3));
  // Long enough for B and D to have run out by themselves, so a tween that outlived its kill would
  // change the counts.
  h.RunFor(1);
  EXPECT_EQ(bCompletions, 0);
  EXPECT_EQ(dCompletions, 1);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatObjectsTweens) {
  GameObject& first = Make("First");
  GameObject& second = Make("Second");
  float value = 0;
  Tween move = Tweens::Move(first.transform, {1, 0, 0}, 1);
  Tween linked = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetTarget(first);
  Tween other = Tweens::Move(second.transform, {1, 0, 0}, 1);
  // Must find both the tween that moves the object and the one merely tied to it by SetTarget.
  Tweens::KillTweensOf(first);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_TRUE(other.IsActive());
  Tween rotate = Tweens::Rotate(second.transform, {0, 90, 0}, 1);
  // The same through a transform in place of the object; both of its tweens have to end.
  Tweens::KillTweensOf(second.transform);
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(rotate.IsActive());
  // Has no target, so KillTweensOf has nothing to find it by, and KillAll must end it.
  Tween free = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1);
  Tweens::KillAll();
  EXPECT_FALSE(free.IsActive());
}

}  // namespace
