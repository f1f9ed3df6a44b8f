/*
 * Tests how a pile is drawn into the nozzle. DrawIn starts the particle stream from the pile,
 * wobbles the visual it is given and counts the flight's time, while Wobble only shakes. The
 * fixture makes a nozzle with the component and a pile with a scaled child, and steps once so that
 * the static SuctionStream::stream is set. A flight lasts kSeconds, so the tests place their
 * checks before or after that moment.
 */
#include <gtest/gtest.h>

#include "platform/particles.h"
#include "platform/scene.h"
#include "presentation/SuctionStream.h"
#include "tests/support/harness.h"

using platform::GameObject;
using platform::Vec3;

namespace {

class SuctionStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    h.Make("Nozzle", [&](GameObject& o) {
      particle = &o.AddComponent<platform::ParticleSystem>();
      particle->playOnAwake = false;
      // A looping system does not end by itself after its short duration, so the stop seen in the
      // first test must come from the component.
      particle->loop = true;
      particle->inflow = true;
      particle->duration = 0.05f;
      o.AddComponent<SuctionStream>().particle = particle;
    });
    pile = &h.Make("Pile", [](GameObject& o) {
      o.transform.SetPosition({2, 0, 3});
      // A rest scale other than 1 tells a visual put back to its own scale from one merely reset
      // to 1.
      o.scene()->CreateObject("Visual", &o.transform).transform.SetLocalScale({2, 2, 2});
    });
    h.Step();
  }
  platform::Transform& visual() { return pile->transform.GetChild(0); }

  testing_support::Harness h;
  platform::ParticleSystem* particle = nullptr;
  GameObject* pile = nullptr;
};

TEST_F(SuctionStreamTest, StreamsFromThePileWhileItFliesInThenStops) {
  SuctionStream::stream->DrawIn(pile->transform, &visual());
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_NEAR(particle->inflowFrom.x, 2, 1e-5f);
  EXPECT_NEAR(particle->inflowFrom.z, 3, 1e-5f);
  // The first check falls 0.1 s before the flight's end and the second 0.05 s after it.
  h.RunFor(SuctionStream::kSeconds - 0.1);
  EXPECT_TRUE(particle->isPlaying());
  h.RunFor(0.15);
  EXPECT_FALSE(particle->isPlaying());
}

TEST_F(SuctionStreamTest, PileSquashesAndStretchesThenSettlesAtItsOwnScale) {
  SuctionStream::stream->DrawIn(pile->transform, &visual());
  float widest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    h.Step();
    const Vec3 scale = visual().localScale();
    widest = std::max(widest, scale.x - 2);
    // Width gained equals height lost around the rest scale of 2: at x 2.3, y must be 1.7.
    EXPECT_NEAR(scale.x - 2, 2 - scale.y, 1e-4f) << "keeps its volume roughly: wider as it gets flatter";
  }
  EXPECT_GT(widest, 0.1f);
  h.RunFor(SuctionStream::kSeconds);
  EXPECT_EQ(visual().localScale(), Vec3(2, 2, 2));
}

TEST_F(SuctionStreamTest, MorePilesThanThePoolHoldsEndTheOldestWobbleAtItsRest) {
  std::vector<GameObject*> piles;
  // The bound is inclusive, so this makes one pile more than the pool holds, and the last one has
  // to take the place of the first.
  for (std::size_t i = 0; i <= SuctionStream::kMostWobbling; ++i) {
    piles.push_back(&h.Make("Heap", [](GameObject&) {}));
    // The heap is passed as its own visual, so the wobble shows on its own scale, which rests at
    // 1.
    SuctionStream::stream->DrawIn(piles.back()->transform, &piles.back()->transform);
    h.Step();
  }
  EXPECT_EQ(piles.front()->transform.localScale(), Vec3(1, 1, 1)) << "the oldest, ended early";
  EXPECT_NE(piles.back()->transform.localScale(), Vec3(1, 1, 1));
  h.RunFor(SuctionStream::kSeconds);
  for (GameObject* heap : piles) EXPECT_EQ(heap->transform.localScale(), Vec3(1, 1, 1));
}

TEST_F(SuctionStreamTest, APileDestroyedWhileWobblingEndsItsWobble) {
  SuctionStream::stream->DrawIn(pile->transform, &visual());
  h.Step();
  platform::Destroy(*pile);
  // Nothing is asserted: running on past the flight's end is the check, as a wobble that outlived
  // its pile would be working on a destroyed transform.
  h.RunFor(SuctionStream::kSeconds);
}

}  // namespace

// The share of the day spent cleaning is read from this count: flights that overlap count once,
// the flight under way only as far as it has gone, and a new vacuum model carries the count on.
TEST_F(SuctionStreamTest, CountsTheTimeAnyPileIsFlyingInOnce) {
  SuctionStream& first = *SuctionStream::stream;
  EXPECT_EQ(first.DrawingSeconds(), 0);
  // Without a visual there is nothing to wobble, but the flight is still counted.
  first.DrawIn(pile->transform, nullptr);
  h.RunFor(0.2);
  EXPECT_NEAR(first.DrawingSeconds(), 0.2, 0.02) << "only as far as the flight has gone";
  // The second flight starts at 0.2 s and ends at 0.2 + kSeconds. The two together cover that span
  // once, where adding their lengths would give 2 * kSeconds.
  first.DrawIn(pile->transform, nullptr);
  h.RunFor(2);
  EXPECT_NEAR(first.DrawingSeconds(), 0.2 + SuctionStream::kSeconds, 0.02) << "the overlap counts once";
  // The earlier flights are over by now, so this one overlaps nothing and adds a full kSeconds.
  first.DrawIn(pile->transform, nullptr);
  h.RunFor(2);
  EXPECT_NEAR(first.DrawingSeconds(), 0.2 + 2 * SuctionStream::kSeconds, 0.02);

  // The new component takes over the static reference when it starts, and must take over the count
  // with it.
  h.Make("NewNozzle", [](GameObject& o) { o.AddComponent<SuctionStream>(); });
  h.Step();
  ASSERT_NE(SuctionStream::stream.get(), &first);
  EXPECT_NEAR(SuctionStream::stream->DrawingSeconds(), 0.2 + 2 * SuctionStream::kSeconds, 0.02);
}

namespace {

// A pile drawn in comes apart - its heap sinks and flattens, its top lifts away - while one only
// let go after shaking wobbles whole.
TEST_F(SuctionStreamTest, ADrawnInPileBreaksUpAndALetGoPileStaysWhole) {
  GameObject& heap = h.scene().CreateObject("Heap", &visual());
  GameObject& loose = h.scene().CreateObject("Loose", &visual());
  // Only the visual's scale may move here; its children have to stay at their local origin.
  SuctionStream::stream->Wobble(visual(), {2, 2, 2});
  h.RunFor(SuctionStream::kSeconds * 0.8);
  EXPECT_EQ(heap.transform.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(loose.transform.localPosition(), Vec3(0, 0, 0));
  h.RunFor(SuctionStream::kSeconds);

  SuctionStream::stream->DrawIn(pile->transform, &visual());
  float heapY = 0;
  float looseY = 0;
  for (int frame = 0; frame < 25; ++frame) {
    h.Step();
    // The heap may only sink and the loose top only rise from one frame to the next. Each frame is
    // compared with the last, with a small allowance for rounding.
    EXPECT_LE(heap.transform.localPosition().y, heapY + 1e-6f) << "frame " << frame;
    EXPECT_GE(loose.transform.localPosition().y, looseY - 1e-6f) << "frame " << frame;
    heapY = heap.transform.localPosition().y;
    looseY = loose.transform.localPosition().y;
  }
  EXPECT_LT(heapY, -0.1f);
  EXPECT_LT(heap.transform.localScale().y, 0.7f);
  EXPECT_GT(looseY, 0.2f);
}

}  // namespace
