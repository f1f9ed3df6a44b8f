/*
 * Boots a game on map 0 and drives the boost zone and its panel, then checks both the live objects
 * and PrefsStore. Taking a boost writes its amount under that boost's own key, plus ishasboost and
 * whatboost, and it holds until the change of day clears them. The zone opens the panel while no
 * boost is held; the panel grants the boost and so changes the vacuum's radius or the pump's full
 * mark. Tests that need an earlier state hand ProgressionGame a lambda that fills the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "tests/progression/progression_game.h"

using platform::PrefsStore;
using testing_support::ProgressionGame;

namespace {

// Reads the badges in panel order, so one comparison covers the whole row: {true, false, false}
// means the badge for whatboost 0 and no other.
std::vector<bool> Icons(BoostUI& panel) {
  std::vector<bool> shown;
  for (auto& icon : panel.icons) shown.push_back(icon->activeSelf());
  return shown;
}

platform::Animator& zoneAnimator(ProgressionGame& game) { return *game.boostZone().animator; }

TEST(BoostTest, EnteringOpensThePanelAndPlaysTheOpeningOnlyTheFirstTime) {
  ProgressionGame game;
  game.boostZone().OnTriggerEnter(game.playerBody());
  EXPECT_FALSE(game.boostPanel().turnOff);
  EXPECT_TRUE(game.boostZone().particle->isPlaying());
  EXPECT_EQ(zoneAnimator(game).CurrentStateName(), "STATE_OPEN");
  game.Wait(1);
  game.boostZone().OnTriggerExit(game.playerBody());
  EXPECT_TRUE(game.boostPanel().turnOff);

  // Forced to another state because the first entry left STATE_OPEN behind; without this a
  // replayed opening would look the same as none.
  zoneAnimator(game).Play("STATE_CLOSED");
  game.boostZone().OnTriggerEnter(game.playerBody());
  EXPECT_EQ(zoneAnimator(game).CurrentStateName(), "STATE_CLOSED");
  EXPECT_FALSE(game.boostPanel().turnOff);
}

// The vacuum's sphere follows the area boost at once, both ways.
TEST(BoostTest, AnAreaBoostWidensTheVacuumUntilTheNextDayAndSpendsTheZone) {
  ProgressionGame game;
  game.boostZone().OnTriggerEnter(game.playerBody());
  // At vacuum level 0 the radius is 1, so the boost of 0.5 brings it to 1.5 with no wait in
  // between.
  game.boostPanel().Area();
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostArea), 0.5f);
  EXPECT_FLOAT_EQ(game.vacuum().collider->radius, 1.5f);
  EXPECT_EQ(PrefsStore::GetInt(keys::whatboost), 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::ishasboost), 1);
  EXPECT_EQ(game.boostZone().ishasboost, 1);
  EXPECT_TRUE(game.boostPanel().turnOff);
  EXPECT_FALSE(game.boostZone().particle->isPlaying());
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(game.levels().particleboost->isPlaying());

  game.Wait(1);
  game.boostZone().OnTriggerExit(game.playerBody());
  game.boostZone().OnTriggerEnter(game.playerBody());
  EXPECT_TRUE(game.boostPanel().turnOff);  // spent: nothing opens

  // The radius without a boost is 1.1 at this level, so a boost worked out again as half of it
  // would be stored as 0.55.
  game.levels().VacuumLv = 3;
  game.vacuum().Range();
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostArea), 0.5f);  // taken once, when granted

  // This is the panel's own NextDay, called without the GameManager. The radius must fall to 1.1,
  // the reach of the present level, and not back to the 1 it had when the boost was granted.
  game.boostPanel().NextDay();
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostArea), 0);
  EXPECT_FLOAT_EQ(game.vacuum().collider->radius, 1.1f);
  EXPECT_EQ(PrefsStore::GetInt(keys::ishasboost), 0);
  EXPECT_EQ(PrefsStore::GetInt(keys::whatboost), 0);
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(game.levels().particleboost->isPlaying());
}

TEST(BoostTest, ACapacityBoostRaisesTheFullMarkByHalfTheCapacity) {
  // At capacity level 1 the pump holds 105, so the boost is 52.5 and the full mark 157.5. A mass
  // of 150 is past the plain capacity but still cleans, while exactly 157.5 already counts as
  // full.
  ProgressionGame game([] { PrefsStore::SetInt(keys::garbageCapacityLv, 1); });
  game.boostPanel().Capacity();
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostGC), 52.5f);
  game.pump().mass = 150;
  game.pump().CheckFull();
  EXPECT_TRUE(game.vacuum().canClean);
  game.pump().mass = 157.5f;
  game.pump().CheckFull();
  EXPECT_FALSE(game.vacuum().canClean);
}

TEST(BoostTest, ARestartWithTheBoostTakenShowsItsIconAndEffectAndTheZoneSpent) {
  ProgressionGame game([] {
    PrefsStore::SetInt(keys::ishasboost, 1);
    PrefsStore::SetInt(keys::whatboost, 1);
    PrefsStore::SetFloat(keys::boostSpeed, 3);
  });
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(game.levels().particleboost->isPlaying());
  EXPECT_EQ(zoneAnimator(game).CurrentStateName(), "STATE_OPEN");
  // ishasboost came from the store, so the zone is spent without ever having been entered in this
  // game, and the panel stays away.
  game.boostZone().OnTriggerEnter(game.playerBody());
  EXPECT_TRUE(game.boostPanel().turnOff);
}

// A damaged save never reaches past the three badges.
TEST(BoostTest, AStoredBoostIndexOutsideTheListShowsTheNearestBadge) {
  // Index 7 is past the last badge, so it is brought down to 2.
  ProgressionGame game([] {
    PrefsStore::SetInt(keys::ishasboost, 1);
    PrefsStore::SetInt(keys::whatboost, 7);
  });
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{false, false, true}));
}

TEST(BoostTest, ABoostIsGrantedOnlyForAWatchedVideo) {
  ProgressionGame game;
  // The simulated video still runs but gives no reward, which separates asking for a boost from
  // earning one.
  game.game.services.network.settings.rewardTiming = platform::SimulatedAdSettings::RewardTiming::Never;
  game.Wait(1);
  game.boostPanel().BoostSpeed();
  // Long enough for the video to load, play and close, so the zero below is a refusal and not a
  // reward still on its way.
  game.Wait(7);
  EXPECT_EQ(game.boostZone().ishasboost, 0);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostSpeed), 0);

  game.game.services.network.settings.rewardTiming = platform::SimulatedAdSettings::RewardTiming::BeforeClose;
  game.boostPanel().BoostSpeed();
  game.Wait(7);
  EXPECT_EQ(game.boostZone().ishasboost, 1);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostSpeed), 0.5f * 4);
  EXPECT_EQ(PrefsStore::GetInt(keys::whatboost), 1);
}

// Map 0 changes day in place: the next map's zone offers a boost again.
TEST(BoostTest, TheChangeOfDayClearsTheBoostAndTheNextMapsZoneOffersAnother) {
  ProgressionGame game;
  game.boostPanel().Area();
  // Proves that the boost is in force first; otherwise the radius of 1 below would also pass if
  // nothing had been granted.
  ASSERT_FLOAT_EQ(game.vacuum().collider->radius, 1.5f);
  game.Wait(1);
  GameManager::Maneger->NextDay();
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(keys::boostArea), 0);
  EXPECT_FLOAT_EQ(game.vacuum().collider->radius, 1);
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{false, false, false}));
  // boostZone() looks the singleton up at each call, so after this wait it reaches the zone that
  // is in place by then.
  game.Wait(1);
  EXPECT_EQ(game.boostZone().ishasboost, 0);
  game.boostZone().OnTriggerEnter(game.playerBody());
  EXPECT_FALSE(game.boostPanel().turnOff);
}

// Each boost, taken by the player; the next day ends whichever it is.
struct HeldBoost {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // A pointer to member lets one test body take whichever boost the case names.
  void (BoostUI::*grant)();
  const char* key;
};

class BoostUINextDayTest : public ::testing::TestWithParam<HeldBoost> {};

TEST_P(BoostUINextDayTest, TheEffectPlaysWhileTheBoostIsHeldAndTheNextDayEndsBoth) {
  ProgressionGame game;
  (game.boostPanel().*GetParam().grant)();
  // Guards against a case that pairs a boost with the wrong key, whose later check for zero would
  // pass without meaning anything.
  ASSERT_GT(PrefsStore::GetFloat(GetParam().key), 0);
  game.Wait(3);
  EXPECT_TRUE(game.levels().particleboost->isPlaying()) << "the boost is still held";

  GameManager::Maneger->NextDay();
  // Checks the keys of the other boosts too, not just the one that was granted.
  for (const char* key : {keys::boostArea, keys::boostSpeed, keys::boostGC})
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(key), 0) << key;
  EXPECT_EQ(PrefsStore::GetInt(keys::ishasboost), 0);
  EXPECT_EQ(Icons(game.boostPanel()), (std::vector<bool>{false, false, false}));
  game.Wait(1);
  EXPECT_FALSE(game.levels().particleboost->isPlaying());
  // The mass is set to exactly massmax. A capacity boost left in force would put the full mark
  // above it, and canClean would stay true.
  game.pump().mass = game.pump().massmax;
  game.pump().CheckFull();
  EXPECT_FALSE(game.vacuum().canClean) << "full at the pump's own capacity again";
}

INSTANTIATE_TEST_SUITE_P(Boosts, BoostUINextDayTest,
                         ::testing::Values(HeldBoost{"Area", &BoostUI::Area, keys::boostArea},
                                           HeldBoost{"Speed", &BoostUI::Speed, keys::boostSpeed},
                                           HeldBoost{"Capacity", &BoostUI::Capacity, keys::boostGC}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
