/*
 * Checks the dust box, where bags are unloaded without the cart. Standing at it clears the pump's
 * mass in either case, but the stored mass is cleared and money released only when bags are thrown
 * in.
 */
#include <gtest/gtest.h>

#include "disposal/Dustbox.h"
#include "tests/disposal/disposal_world.h"

using platform::PrefsStore;
using testing_support::DisposalWorld;

namespace {

const platform::Vec3 kDustBox{6, 0, -6};

class DustboxTest : public ::testing::Test {
protected:
  // The live and stored masses both start at 40, so a test can tell which of them was cleared.
  DustboxTest() {
    w.h.Make("DustBoxMap", [](platform::GameObject& o) { content::BuildDustBox(o, kDustBox); });
    w.h.Step();
    PrefsStore::SetFloat(keys::mass, 40);
    w.pump().mass = 40;
  }
  DisposalWorld w{{.totalmassbush = 95}};
};

TEST_F(DustboxTest, WithoutBagsOnlyThePumpIsCleared) {
  w.PutPlayer(kDustBox);
  w.h.Step(2);
  EXPECT_EQ(w.pump().mass, 0);
  EXPECT_EQ(PrefsStore::GetFloat(keys::mass), 40);
  EXPECT_EQ(w.spawner().moneycanspawn, 0);
}

TEST_F(DustboxTest, BagsAreThrownInAndTheMoneyIsReleasedAtOnce) {
  w.GiveBags(2);
  const auto bags = w.pump().prefabBags;
  w.PutPlayer(kDustBox);
  w.h.Step(2);

  EXPECT_TRUE(w.pump().prefabBags.empty());
  EXPECT_EQ(PrefsStore::GetFloat(keys::mass), 0);
  EXPECT_EQ(PrefsStore::GetFloat(keys::moneycanspawn), 300);
  EXPECT_TRUE(w.zone().canClean) << "no cart involved";

  // Long enough for both bags to finish their throw and be switched off.
  w.h.RunFor(2.7);
  for (const auto& bag : bags) EXPECT_FALSE(bag->activeSelf());
}

}  // namespace
