#include "app/web/web_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

using platform::PrefsValue;
using Outcome = app::WebStore::Outcome;

// The page as the store sees it: what was sent, the retries asked for, the notice shown.
struct FakeChannel final : app::SaveChannel {
  struct Seen {
    std::vector<std::string> sent;
    int retries = 0;
    std::string notice;
    bool refuseToStart = false;
  };
  explicit FakeChannel(Seen& seen) : seen(seen) {}
  bool Send(const std::string& changes) override {
    if (seen.refuseToStart) return false;
    seen.sent.push_back(changes);
    return true;
  }
  void RetryLater() override { ++seen.retries; }
  void Notify(const std::string& text) override { seen.notice = text; }
  Seen& seen;
};

// A store on an empty save that sends through a fake page.
struct PageStore {
  FakeChannel::Seen seen;
  app::WebStore store{"[]", std::make_unique<FakeChannel>(seen)};

  void Frame(const std::string& key, int value) {
    store.Write(key, value);
    store.Commit();
  }
};

// What a browser's storage may hold after another version, another page of the same site or
// a hand edit: each entry stands or falls on its own.
TEST(WebStoreTest, StoredEntriesAreReadByTypeAndTheMalformedOnesSkipped) {
  const app::WebStore store(R"([
      ["money", "i", 250], ["mass", "f", 12.5], ["bushhadclean", "s", "3/0/"], ["boostArea", "f", "inf"],
      ["big", "i", 3000000000], ["half", "i", 1.5], ["word", "f", "many"], ["wrong", "s", 4],
      ["short", "i"], [5, "i", 5], "loose", ["kind", "x", 1]
    ])",
                            nullptr);
  EXPECT_EQ(store.Read("money"), PrefsValue(250));
  EXPECT_EQ(store.Read("mass"), PrefsValue(12.5f));
  EXPECT_EQ(store.Read("bushhadclean"), PrefsValue(std::string("3/0/")));
  EXPECT_TRUE(std::isinf(std::get<float>(*store.Read("boostArea"))));
  EXPECT_EQ(store.Read("big"), PrefsValue(2147483647)) << "beyond 32 bits, held at the limit";
  EXPECT_EQ(store.All().size(), 5u);
}

TEST(WebStoreTest, IntsBeyond32BitsStopAtTheLimits) {
  const app::WebStore store(R"([["low", "i", -4294967196], ["high", "i", 4294967396],
                                ["huge", "i", 18446744073709551615], ["edge", "i", -2147483648]])",
                            nullptr);
  EXPECT_EQ(store.Read("low"), PrefsValue(-2147483647 - 1));
  EXPECT_EQ(store.Read("high"), PrefsValue(2147483647));
  EXPECT_EQ(store.Read("huge"), PrefsValue(2147483647));
  EXPECT_EQ(store.Read("edge"), PrefsValue(-2147483647 - 1));
  EXPECT_TRUE(
      platform::Log::Contains("Saved value high = 4294967396 is outside the 32-bit range; the game uses 2147483647"));
}

TEST(WebStoreTest, AnUnreadableSaveStartsEmpty) {
  for (const char* text : {"", "{\"money\": 1}", "[1, 2", "null"})
    EXPECT_TRUE(app::WebStore(text, nullptr).All().empty()) << text;
}

TEST(WebStoreTest, ReadsSeeWritesAtOnceAndTheCommitCarriesTheLastChangeOfEachKey) {
  app::WebStore store(R"([["money", "i", 1], ["mass", "f", 2]])", nullptr);
  store.Write("money", 5);
  store.Write("money", 7);
  store.Delete("mass");
  store.Write("boostArea", -std::numeric_limits<float>::infinity());
  store.Write("day", std::string("DAY 2"));
  EXPECT_EQ(store.Read("money"), PrefsValue(7));
  EXPECT_FALSE(store.Read("mass"));
  EXPECT_EQ(store.PendingChanges(), R"([["boostArea","f","-inf"],["day","s","DAY 2"],["mass"],["money","i",7]])");

  // What the commit writes reads back the same.
  const app::WebStore reopened(R"([["boostArea","f","-inf"],["day","s","DAY 2"],["money","i",7]])", nullptr);
  EXPECT_EQ(reopened.All(), store.All());
}

TEST(WebStoreTest, WithoutADatabaseTheGamePlaysFromMemory) {
  app::WebStore store("", nullptr);
  store.Write("money", 3);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.PendingChanges(), "");
  EXPECT_EQ(store.Read("money"), PrefsValue(3));
  EXPECT_EQ(store.FramesNotStored(), 0);
}

// One transaction at a time: frames that end while it is on its way go together in the next.
TEST(WebStoreTest, FramesEndingWhileATransactionIsOnItsWayGoTogetherInTheNext) {
  PageStore page;
  page.Frame("money", 1);
  page.Frame("money", 2);
  page.Frame("screw", 5);
  EXPECT_EQ(page.seen.sent, std::vector<std::string>{R"([["money","i",1]])"});
  EXPECT_EQ(page.store.FramesNotStored(), 3);

  page.store.Settled(Outcome::Stored);
  EXPECT_EQ(page.seen.sent.back(), R"([["money","i",2],["screw","i",5]])");
  EXPECT_EQ(page.store.FramesNotStored(), 2);
  page.store.Settled(Outcome::Stored);
  EXPECT_EQ(page.store.FramesNotStored(), 0);
  EXPECT_EQ(page.seen.sent.size(), 2u);
}

// A failed transaction is never dropped: it goes again after a wait, with the frames that came
// after it on top, so what lands is still the save after a whole frame. The player hears of it
// once it keeps failing, and no more once it lands.
TEST(WebStoreTest, AFailedTransactionGoesAgainWithTheLaterFramesOnTopUntilItLands) {
  PageStore page;
  page.Frame("money", 1);
  page.store.Write("bushhadclean", std::string("4/"));
  page.Frame("totalbushhadclean", 1);
  page.store.Settled(Outcome::Failed);
  EXPECT_EQ(page.seen.retries, 1);
  EXPECT_EQ(page.store.FramesNotStored(), 2);
  EXPECT_FALSE(page.store.Commit()) << "failing is reported";

  page.Frame("money", 2);
  EXPECT_EQ(page.seen.sent.size(), 1u) << "nothing goes before the retry is due";
  page.store.Retry();
  EXPECT_EQ(page.seen.sent.back(), R"([["bushhadclean","s","4/"],["money","i",2],["totalbushhadclean","i",1]])");
  EXPECT_EQ(page.store.FramesNotStored(), 3);

  for (int failure = 2; failure <= app::WebStore::kFailuresBeforeNotice; ++failure) {
    EXPECT_EQ(page.seen.notice, "") << "after " << failure - 1 << " failures";
    page.store.Settled(Outcome::Failed);
    page.store.Retry();
  }
  EXPECT_EQ(page.seen.notice, app::WebStore::kNotSavingNotice);
  EXPECT_EQ(page.seen.sent.back(), R"([["bushhadclean","s","4/"],["money","i",2],["totalbushhadclean","i",1]])");

  page.store.Settled(Outcome::Stored);
  EXPECT_EQ(page.seen.notice, "");
  EXPECT_EQ(page.store.FramesNotStored(), 0);
  EXPECT_TRUE(page.store.Commit());
}

TEST(WebStoreTest, ATransactionThatCannotStartCountsAsFailed) {
  PageStore page;
  page.seen.refuseToStart = true;
  page.Frame("money", 1);
  EXPECT_EQ(page.seen.retries, 1);
  EXPECT_EQ(page.store.FramesNotStored(), 1);
  page.seen.refuseToStart = false;
  page.store.Retry();
  EXPECT_EQ(page.seen.sent, std::vector<std::string>{R"([["money","i",1]])"});
}

// Another tab took the save: this one sends nothing more, whatever it still had, and stops.
TEST(WebStoreTest, ASaveTakenOverByAnotherTabTakesNoMoreWrites) {
  PageStore page;
  page.Frame("money", 1);
  page.Frame("money", 2);
  page.store.Settled(Outcome::TakenOver);
  EXPECT_TRUE(page.store.takenOver());
  page.store.Settled(Outcome::Stored);
  page.Frame("money", 3);
  page.store.Retry();
  EXPECT_EQ(page.seen.sent.size(), 1u);
  EXPECT_EQ(page.store.FramesNotStored(), 0);
  EXPECT_FALSE(page.store.Commit());
  EXPECT_EQ(page.store.Read("money"), PrefsValue(3)) << "the game reads on from memory until it stops";
}

}  // namespace
