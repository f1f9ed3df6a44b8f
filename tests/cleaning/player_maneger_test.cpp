/*
 * Boots the whole game on a prepared store and checks which pump and vacuum models the player
 * wears, what the stored levels make of them and what a swap carries over. Each test begins with
 * Start, which hands over the store contents and then runs the game until its day begins. After
 * that the tests call PlayerManeger directly and compare its worn models with the static Pump and
 * Vacuum pointers, which have to follow a swap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleaning/Full.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "platform/animation.h"
#include "platform/joystick.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::GameObject;
using platform::PrefsStore;

namespace {

PlayerManeger& levels() { return *PlayerManeger::Maneger; }
Pump& pump() { return *Pump::PumpManeger; }
const std::string& stateOf(platform::Component& component) {
  return component.gameObject().GetComponent<platform::Animator>()->CurrentStateName();
}

class PlayerManegerTest : public ::testing::Test {
protected:
  // ASSERT_TRUE leaves only this helper, not the test that called it, so when the boot fails here
  // the later failures in the same test follow from it.
  void Start(const std::function<void()>& store = {}) {
    game.emplace(store);
    ASSERT_TRUE(game->RunUntilGameDay());
  }
  // Empty until Start, because the game can only be built once the test has said what the store
  // holds; no test may use it earlier.
  std::optional<testing_support::BootedGame> game;
};

struct ModelCase {
  const char* name;
  std::optional<int> stored;
  int model;
};

class PlayerManegerModelTest : public PlayerManegerTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(PlayerManegerModelTest, WearsTheStoredModelsOrModelZero) {
  const ModelCase c = GetParam();
  Start([&] {
    // Leaves both keys unwritten, which tests the default rather than a stored 0; both have to end
    // at model 0.
    if (!c.stored) return;
    PrefsStore::SetInt(keys::pumpIndex, *c.stored);
    PrefsStore::SetInt(keys::vacuumIndex, *c.stored);
  });
  EXPECT_EQ(levels().pump->name, "pumplv" + std::to_string(c.model));
  EXPECT_EQ(levels().vacuum->name, "vacuumlv" + std::to_string(c.model));
  EXPECT_EQ(levels().pumpIndex, c.model);
  // The static pointer and the worn model must be the same object, or callers that go through
  // Pump::PumpManeger would drive a pump the player does not wear.
  EXPECT_EQ(&pump().gameObject(), levels().pump.get());
  EXPECT_EQ(&Vacuum::VacuumManeger->gameObject(), levels().vacuum.get());
}

INSTANTIATE_TEST_SUITE_P(Indices, PlayerManegerModelTest,
                         ::testing::Values(ModelCase{"absent", std::nullopt, 0}, ModelCase{"zero", 0, 0},
                                           ModelCase{"three", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerManegerTest, TheStoredLevelsSetPowerRangeAndCapacity) {
  Start([] {
    PrefsStore::SetInt(keys::pumpLv, 2);
    PrefsStore::SetInt(keys::vacuumLv, 5);
    PrefsStore::SetInt(keys::garbageCapacityLv, 3);
  });
  // Level 5 gives a radius of 1 + 4 * 0.05 = 1.2, and capacity level 3 gives 170 with no boost
  // stored.
  EXPECT_EQ(levels().PumpLv, 2);
  EXPECT_FLOAT_EQ(Vacuum::VacuumManeger->collider->radius, 1.2f);
  EXPECT_FLOAT_EQ(pump().massmax, 170);
}

TEST_F(PlayerManegerTest, APumpSwapCarriesTheBagStackOverInOrder) {
  Start([] {
    PrefsStore::SetInt(keys::pumpIndex, 3);
    PrefsStore::SetInt(keys::totalbag, 3);
    PrefsStore::SetFloat(keys::mass, 30);
  });
  // A copy, not a reference: the swap puts another Pump in place, and the list has to outlive that
  // to be compared afterwards.
  const std::vector<platform::Ref<GameObject>> carried = pump().prefabBags;
  ASSERT_EQ(carried.size(), 3u);
  GameObject& old = *levels().pump;

  // Starting from model 3, the first swap moves to 4 and the second stays at 4. Even then a new
  // object is worn and the one before it is switched off.
  for (int model : {4, 4}) {
    GameObject* before = levels().pump.get();
    levels().PumpUpdate();
    game->h.Step();
    EXPECT_EQ(levels().pump->name, "pumplv" + std::to_string(model));
    EXPECT_NE(levels().pump.get(), before);
    EXPECT_FALSE(before->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt(keys::pumpIndex), model);
  }
  EXPECT_FALSE(old.activeSelf());
  EXPECT_EQ(&pump().gameObject(), levels().pump.get());
  EXPECT_EQ(pump().prefabBags, carried);
  EXPECT_FLOAT_EQ(pump().mass, 30);

  // Holding the same list is not enough: the new pump must also pull the bags along, so the player
  // runs for 20 steps and the first bag has to move.
  const platform::Vec3 last = carried[0]->transform.position();
  platform::Joystick::Current().SetAxes(1, 0);
  game->h.Step(20);
  EXPECT_GT(glm::distance(carried[0]->transform.position(), last), 0.5f);
}

// A bag dumped by the cart goes back to the pool half a second later; a swap inside that
// half second used to leave it out, drawn and never reused.
TEST_F(PlayerManegerTest, APumpSwapHandsReturningBagsToTheNewPump) {
  Start([] { PrefsStore::SetInt(keys::totalbag, 2); });
  const platform::Ref<GameObject> returning = pump().prefabBags.back();
  // Taken off the stack first, so that it is only waiting to return and is not carried over as a
  // stacked bag.
  pump().prefabBags.pop_back();
  pump().ReturnBag(*returning, 0.5f);
  game->h.RunFor(0.2);

  levels().PumpUpdate();
  game->h.RunFor(0.2);
  // The delay goes on across the swap. At 0.4 s the bag is still out and at 0.6 s it is gone; a
  // delay started afresh at the swap would end only at 0.7 s and fail the last check.
  EXPECT_TRUE(returning->activeSelf());
  game->h.RunFor(0.2);
  EXPECT_FALSE(returning->activeSelf());

  pump().SpawnBag();
  EXPECT_EQ(pump().prefabBags.back(), returning);  // reused, not a new bag
  EXPECT_EQ(pump().prefabBags.size(), 2u);
}

TEST_F(PlayerManegerTest, AVacuumSwapWearsTheNextModelWithItsOwnRange) {
  Start([] { PrefsStore::SetInt(keys::vacuumLv, 3); });
  GameObject& old = *levels().vacuum;
  levels().VacuumUpdate();
  game->h.Step();
  EXPECT_EQ(levels().vacuum->name, "vacuumlv1");
  EXPECT_FALSE(old.activeSelf());
  EXPECT_EQ(PrefsStore::GetInt(keys::vacuumIndex), 1);
  EXPECT_EQ(&Vacuum::VacuumManeger->gameObject(), levels().vacuum.get());
  EXPECT_FLOAT_EQ(Vacuum::VacuumManeger->collider->radius, 1.1f);
}

// The pump's start-up full test runs before the vacuum model's first activation.
TEST_F(PlayerManegerTest, AGameClosedFullStartsFullWithBothModelsShowingIt) {
  // A mass of 80 is exactly the capacity at level 0, so the game starts full. That resets the bush
  // count from 4 to 0 but leaves the one stored bag as it is.
  Start([] {
    PrefsStore::SetFloat(keys::mass, 80);
    PrefsStore::SetInt(keys::bushindex, 4);
    PrefsStore::SetInt(keys::totalbag, 1);
  });
  EXPECT_TRUE(Full::full->isfull);
  EXPECT_EQ(Full::full->animator->CurrentStateName(), "Full_Show");
  EXPECT_EQ(stateOf(pump()), "Player_full");
  EXPECT_EQ(stateOf(*Vacuum::VacuumManeger), "Player_full");
  EXPECT_FALSE(Vacuum::VacuumManeger->canClean);
  EXPECT_EQ(pump().prefabBags.size(), 1u);
  EXPECT_EQ(pump().bushindex, 0);
}

}  // namespace
