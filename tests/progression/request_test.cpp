/*
 * Starts a game on map 0 with a chosen number of bushes and follows its three requests from
 * progress to reward, then the client's bubble and the evening dialog. Cleaning bushes achieves
 * requests 1 and 3, and requests 1 and 2 together complete the day. A reward goes into the wallet,
 * while the dialog offers what is left of the day's budget and moves the game on. The tests reach
 * these objects through static pointers, so a MapOf has to be built before they are used.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "cleaning/BushManeger.h"
#include "disposal/ScrewManeger.h"
#include "disposal/Throwpoint.h"
#include "flow/AssetManeger.h"
#include "flow/GameManager.h"
#include "platform/prefs_store.h"
#include "presentation/UIManeger.h"
#include "progression/Client.h"
#include "progression/Dialog.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

using platform::PrefsStore;

namespace {

// Reads the static pointer at each call, so in a test that runs two games in turn it reaches the
// one running now.
Request& requests() { return *Request::RequestManager; }

// A started game on map 0 whose map holds `bushes` bushes, none of them cleaned yet.
struct MapOf {
  // The bush count is overwritten once the day has begun, so the shares are worked out from the
  // chosen number and not from the map's own. A restarted game needs it set again, which building
  // a new MapOf does.
  explicit MapOf(int bushes, const std::function<void()>& store = {}) : game(store) {
    EXPECT_TRUE(game.RunUntilGameDay());
    BushManeger::Maneger->sumbush = bushes;
  }
  // Cleans bushes one by one until `count` (all by default) are clean; the counts at which
  // requests 1 and 3 came.
  std::pair<int, int> CleanAll(int count = -1) {
    // Zero can stand for a request that never came because the counting starts at 1.
    int first = 0;
    int third = 0;
    // A negative count means the whole map. Counting begins at 1 on every call, so a second call
    // does not carry on from the first; to go further, call CleanBush with the next total.
    for (int n = 1; n <= (count < 0 ? BushManeger::Maneger->sumbush : count); ++n) {
      // The second argument is the running total of clean bushes, not the number added by this
      // call.
      BushManeger::Maneger->CleanBush(1, static_cast<float>(n));
      // Keeps the first count at which the flag is seen, since the flag stays set for the later
      // cleans. Index 0 is request 1 and index 2 is request 3.
      if (!first && requests().isRequestChecked[0]) first = n;
      if (!third && requests().isRequestChecked[2]) third = n;
    }
    return {first, third};
  }
  // The game lives as long as its MapOf, so closing a scope ends one game before the next is
  // started on its save.
  testing_support::BootedGame game;
};

struct Thresholds {
  int bushes;
  int request1;  // the clean that achieves it; 0: never
  int request3;
};

class BushThresholdTest : public ::testing::TestWithParam<Thresholds> {};

TEST_P(BushThresholdTest, RequestsOneAndThreeComeAtTheCleanThatReachesTheirShare) {
  const Thresholds& c = GetParam();
  MapOf map(c.bushes);
  EXPECT_EQ(map.CleanAll(), std::make_pair(c.request1, c.request3));
}

// Request 1 needs 80% of the bushes and request 3 needs 90%, both rounded down: 57 gives 45.6 and
// 51.3, so 45 and 51. With 5 bushes, 4 and 4.5 both become 4, so the two come at the same clean.
// With 1 bush both shares round down to 0, and neither request is ever achieved.
INSTANTIATE_TEST_SUITE_P(Maps, BushThresholdTest,
                         ::testing::Values(Thresholds{57, 45, 51}, Thresholds{10, 8, 9}, Thresholds{5, 4, 4},
                                           Thresholds{2, 1, 1}, Thresholds{1, 0, 0}),
                         [](const auto& info) { return std::to_string(info.param.bushes) + "Bushes"; });

TEST(RequestTest, TheDayCompletesWhenRequestsOneAndTwoAreBothAchievedInEitherOrder) {
  for (const bool screwsFirst : {true, false}) {
    MapOf map(10);
    // Neither lambda captures anything, so both convert to the same function pointer type and the
    // conditional below can choose between them. A capture would stop that from compiling.
    auto screws = [] { Request::RequestManager->Request2Complete(); };
    auto bushes = [] { Request::RequestManager->Request1Complete(); };
    (screwsFirst ? screws : bushes)();
    // Placed between the other two, so a rule that counted any two achieved requests would end the
    // day here.
    Request::RequestManager->Request3Complete();
    EXPECT_EQ(GameManager::Maneger->isdaycomplete, 0) << "request 3 has no part in the day";
    (screwsFirst ? bushes : screws)();
    EXPECT_EQ(GameManager::Maneger->isdaycomplete, 1);
    EXPECT_EQ(PrefsStore::GetInt(keys::isdaycomplete), 1);
    EXPECT_TRUE(UIManeger::ins->Daycomplete->activeSelf());
  }
}

TEST(RequestTest, TheRewardGrowsWithTheDaysPlayedAndIsPaidStraightIntoTheWallet) {
  // The reward is 1000 for each day, counting the present one: 0 days done pays 1000 and 3 days
  // done pays 4000.
  for (const auto& day : {std::pair{0, 1000}, std::pair{3, 4000}}) {
    const int daysDone = day.first;
    const int reward = day.second;
    MapOf map(10, [daysDone] { PrefsStore::SetInt(keys::daytotaltxt, daysDone); });
    requests().TurnOn();
    EXPECT_EQ(requests().Money[1]->text, std::to_string(reward));
    EXPECT_EQ(requests().Request2Text->text, "<color=#11A0D1>3</color> screws recovery");
    requests().Request2Complete();
    requests().Reward2();
    EXPECT_EQ(AssetManeger::Maneger->money, reward);
    EXPECT_EQ(PrefsStore::GetInt(keys::money), reward);
    // This count must stay untouched because the dialog subtracts it from the budget, so a reward
    // booked here would shrink the evening's offer.
    EXPECT_EQ(AssetManeger::Maneger->moneyhadtake, 0) << "a reward is not money collected from coins";
    EXPECT_TRUE(requests().Check[1]->activeSelf());
    EXPECT_TRUE(requests().ButtonDissabled[1]->activeSelf());
  }
}

TEST(RequestTest, ARestartShowsAnAchievedRewardReadyAndAPaidOneChecked) {
  struct Case {
    int take;
    bool covered;
    bool checked;
  };
  // The request is achieved in both cases and only the payment differs: unpaid leaves the reward
  // uncovered, paid covers it and shows the check.
  for (const Case& c : {Case{0, false, false}, Case{1, true, true}}) {
    MapOf map(10, [&] {
      PrefsStore::SetInt(keys::isRequestChecked(0), 1);
      PrefsStore::SetInt(keys::isRequestTake(0), c.take);
    });
    EXPECT_EQ(requests().Dissabled[0]->activeSelf(), c.covered) << c.take;
    EXPECT_EQ(requests().ButtonDissabled[0]->activeSelf(), c.covered) << c.take;
    EXPECT_EQ(requests().Check[0]->activeSelf(), c.checked) << c.take;
    EXPECT_TRUE(requests().Dissabled[1]->activeSelf()) << "an open request stays covered";
  }
}

// Progress on the requests, made in one game and then read by the next on the same save.
struct RestartCase {
  const char* name;
  // Runs inside the first game and makes the progress that the second has to find again.
  std::function<void(MapOf&)> play;
  // Indexed from 0, so {1, 0, 1} means requests 1 and 3 are achieved.
  std::array<int, 3> checked;
  std::array<int, 3> taken;
};

class RequestRestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RequestRestartTest, ARestartKeepsWhatWasAchievedAndWhatWasPaid) {
  const RestartCase& c = GetParam();
  // Declared outside the block because the save has to outlive the game it is taken from.
  std::function<void()> save;
  {
    MapOf before(10);
    c.play(before);
    save = before.game.Save();
  }
  MapOf after(10, save);
  EXPECT_EQ(requests().isRequestChecked, c.checked);
  EXPECT_EQ(requests().isRequestTake, c.taken);
  for (int i = 0; i < 3; ++i) {
    // The button is free only for achieved and unpaid: checked 1 with taken 0 gives false, while
    // the other combinations give true.
    EXPECT_EQ(requests().ButtonDissabled[i]->activeSelf(), !(c.checked[i] && !c.taken[i]))
        << "request " << i + 1 << ": its reward can be taken only while achieved and not yet paid";
  }
  // The cleaning is past request 1's share, so only the stored achievement lets the day end.
  requests().Request2Complete();
  EXPECT_EQ(GameManager::Maneger->isdaycomplete, c.checked[0]);
}

// With 10 bushes the marks are 8 and 9, so 9 cleans achieve requests 1 and 3, and 8 cleans achieve
// request 1 alone.
INSTANTIATE_TEST_SUITE_P(
    Progress, RequestRestartTest,
    ::testing::Values(RestartCase{"OneAndThreeAchieved", [](MapOf& map) { map.CleanAll(9); }, {1, 0, 1}, {0, 0, 0}},
                      RestartCase{"OnePaid",
                                  [](MapOf& map) {
                                    map.CleanAll(8);
                                    requests().Reward1();
                                  },
                                  {1, 0, 0},
                                  {1, 0, 0}},
                      RestartCase{"ThreePaidForAVideo",
                                  [](MapOf& map) {
                                    map.CleanAll(9);
                                    map.game.h.RunFor(1);  // the first video has loaded
                                    requests().Reward3();
                                    map.game.h.RunFor(7);
                                    // A failed ASSERT leaves just this lambda, not the test that
                                    // called it, so the comparisons after the restart still run.
                                    ASSERT_EQ(requests().isRequestTake[2], 1);
                                  },
                                  {1, 0, 1},
                                  {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequestTest, GaugesAreFullFromTheirThresholdOn) {
  MapOf map(10);
  map.CleanAll();
  ScrewManeger::Maneger->totalscrewhadtake = 1;
  requests().TurnOn();
  // Ten cleans against a mark of 8 would be 1.25, but the gauge reads 1. The screws stand at 1 of
  // the 3 asked for.
  EXPECT_FLOAT_EQ(requests().Gauge[0]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(requests().Gauge[1]->fillAmount(), 1.0f / 3);
  EXPECT_FLOAT_EQ(requests().Gauge[2]->fillAmount(), 1);
}

// 57 bushes: request 1 comes at the 45th clean (45.6 rounded down), request 3 at the 51st (51.3).
TEST(RequestTest, AGaugeIsFullAtTheCleanThatMeetsItsRequest) {
  MapOf map(57);
  map.CleanAll(50);
  requests().TurnOn();
  EXPECT_FLOAT_EQ(requests().Gauge[0]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(requests().Gauge[2]->fillAmount(), 50.0f / 51);
  EXPECT_FALSE(requests().isRequestChecked[2]);
  // Called directly with the next total, since CleanAll would start again from 1.
  BushManeger::Maneger->CleanBush(1, 51);
  requests().TurnOn();
  EXPECT_TRUE(requests().isRequestChecked[2]);
  EXPECT_FLOAT_EQ(requests().Gauge[2]->fillAmount(), 1);
}

TEST(RequestTest, TheClientsBubbleFollowsTheDay) {
  struct Case {
    int dayComplete, take0, take1, bubble;
  };
  // The bubble stays 0 until the day is complete, even with both rewards taken. After that it is 1
  // while either of the first two rewards is waiting and 2 once both are taken.
  for (const Case& c : {Case{0, 1, 1, 0}, Case{1, 0, 1, 1}, Case{1, 1, 0, 1}, Case{1, 1, 1, 2}}) {
    MapOf map(10);
    // Written straight into the store of a running game, so CheckInfo has to read the values from
    // there when it is called.
    PrefsStore::SetInt(keys::isdaycomplete, c.dayComplete);
    PrefsStore::SetInt(keys::isRequestTake(0), c.take0);
    PrefsStore::SetInt(keys::isRequestTake(1), c.take1);
    Client::ClientManeger->CheckInfo();
    EXPECT_EQ(Client::ClientManeger->ShownInfo(), c.bubble) << c.dayComplete << c.take0 << c.take1;
  }
}

TEST(RequestTest, TheDialogOffersTheBudgetLeftAndNeverLessThanNothing) {
  struct Case {
    float budget;
    int collected;
    const char* offer;
  };
  // 500 less 200 leaves 300, and 100 less 300 is raised to 0. NaN also gives 0 and infinity stops
  // at 1073741824, because converting either of them to an int is undefined in C++.
  for (const Case& c : {Case{500, 200, "300"}, Case{100, 300, "0"}, Case{std::nanf(""), 0, "0"},
                        Case{std::numeric_limits<float>::infinity(), 0, "1073741824"}}) {
    MapOf map(10);
    Throwpoint::throwpoint->moneycanspawn = c.budget;
    AssetManeger::Maneger->moneyhadtake = c.collected;
    UIManeger::ins->OnDialog();
    EXPECT_EQ(UIManeger::ins->DiaLog->GetComponent<Dialog>()->moneytxt->text, c.offer) << c.budget;
  }
}

// Map 0 changes day in place, so the same dialog shows again the next evening.
TEST(DialogTest, EveryShowingWorksOutTheOfferAfresh) {
  MapOf map(10);
  map.game.h.RunFor(1);
  GameManager::Maneger->DayComplete();
  // The reference is kept across the change of day, so the second showing is read from the very
  // same object.
  Dialog& dialog = *UIManeger::ins->DiaLog->GetComponent<Dialog>();
  Throwpoint::throwpoint->moneycanspawn = 800;
  UIManeger::ins->OnDialog();
  EXPECT_EQ(dialog.moneytxt->text, "800");
  dialog.LostIt();
  map.game.h.RunFor(1);
  ASSERT_EQ(PrefsStore::GetInt(keys::daytotal), 1);
  ASSERT_FALSE(dialog.gameObject().activeSelf());

  // Differs from the first budget, so an offer kept from the evening before would show as 800.
  Throwpoint::throwpoint->moneycanspawn = 2200;
  UIManeger::ins->OnDialog();
  EXPECT_EQ(dialog.moneytxt->text, "2200");
}

}  // namespace

namespace {

// A video asked for and then left behind: its late reward must not pay or move the day on again.
TEST(RequestTest, AVideoThatEndsAfterThePlayerWentOnChangesNothingMore) {
  MapOf map(10);
  map.game.h.RunFor(1);
  GameManager::Maneger->DayComplete();
  UIManeger::ins->OnDialog();
  Dialog& dialog = *UIManeger::ins->DiaLog->GetComponent<Dialog>();
  dialog.TakeMoney();
  // Moves the day on at once, while the video that TakeMoney asked for has yet to end.
  dialog.LostIt();
  // Runs past the end of the video, so a late reward has had its chance to act before the counters
  // are read.
  map.game.h.RunFor(8);
  EXPECT_EQ(PrefsStore::GetInt(keys::daytotaltxt), 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::daytotal), 1) << "one change of day, no map skipped";
  EXPECT_EQ(AssetManeger::Maneger->money, 0);
}

}  // namespace
