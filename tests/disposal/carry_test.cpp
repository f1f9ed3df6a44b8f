/*
 * Drives the cart cycle in a DisposalWorld: bags go from the pump to the cart, out to the dump,
 * and the cart returns home. Some tests put the player in the zone and step the world, so that the
 * zone reacts by itself; others call CleanBag directly and start the trip with the player still
 * far away. The zone's canClean is false from the unloading until the cart is back.
 */
#include <gtest/gtest.h>

#include "tests/disposal/disposal_world.h"

using platform::PrefsStore;
using platform::Vec3;
using testing_support::DisposalWorld;
using testing_support::kAway;
using testing_support::kCart;

namespace {

// The first point of the path is where the cart stands at rest, so zero means it has not left or
// is back.
float DistanceToHome(MoveCart& cart) { return glm::distance(cart.transform().position(), kCart.path[0]); }

// The stored mass (40) differs from the pump's own (90) on purpose: after the zone empties the
// pump, 40 and the stored index 7 must still be there, which shows that nothing was written to the
// store. With no bags, no money is released either.
TEST(CarryTest, WithoutBagsTheZoneOnlyEmptiesThePump) {
  DisposalWorld w({.totalmassbush = 95});
  PrefsStore::SetFloat(keys::mass, 40);
  PrefsStore::SetInt(keys::bushindex, 7);
  w.pump().mass = 90;
  w.pump().bushindex = 7;
  w.pump().CheckFull();
  ASSERT_TRUE(Full::full->isfull);

  w.PutPlayer(kCart.zone);
  w.h.Step(3);

  EXPECT_EQ(w.pump().mass, 0);
  EXPECT_EQ(w.pump().bushindex, 0);
  EXPECT_FALSE(Full::full->isfull);
  EXPECT_TRUE(Vacuum::VacuumManeger->canClean);
  EXPECT_TRUE(w.zone().canClean);
  EXPECT_EQ(w.spawner().moneycanspawn, 0);
  EXPECT_EQ(PrefsStore::GetFloat(keys::mass), 40);
  EXPECT_EQ(PrefsStore::GetInt(keys::bushindex), 7);
  EXPECT_FALSE(PrefsStore::HasKey(keys::moneycanspawn));
}

// The bag list is copied first because CleanBag empties the pump's own. With three bags, cart
// position 0 must hold bag 2 and position 2 bag 0. No time passes between the call and the checks,
// so the stored totals and the 300 of money cannot depend on the bags landing.
TEST(CarryTest, UnloadingTakesTheStackFromItsTailAndReleasesTheMoneyAtOnce) {
  DisposalWorld w({.totalmassbush = 95});
  w.GiveBags(3);
  const auto bags = w.pump().prefabBags;
  PrefsStore::SetInt(keys::totalbag, 3);

  w.zone().CleanBag();

  EXPECT_TRUE(w.pump().prefabBags.empty());
  ASSERT_EQ(w.cart().bagclone.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.cart().bagclone[i], bags[2 - i]) << "position " << i;
    EXPECT_EQ(w.cart().bagclone[i]->transform.parent(), &w.cartBody());
  }
  EXPECT_FALSE(w.zone().canClean);
  EXPECT_EQ(PrefsStore::GetInt(keys::totalbag), 0);
  EXPECT_EQ(PrefsStore::GetFloat(keys::mass), 0);
  EXPECT_EQ(w.spawner().moneycanspawn, 300);
  EXPECT_EQ(PrefsStore::GetFloat(keys::moneycanspawn), 300);
  EXPECT_TRUE(w.spawner().isSpawningMoney);
}

// The waits add up from the CleanBag call: at 1.9 s the cart is still home, at 2.2 s it is moving,
// at 6.9 s it still holds the bags and at 7.1 s they are out. The lid is closed by 8.1 s, the bags
// are hidden by 8.7 s, and the zone opens again between 11.9 and 12.2 s. Changing one wait shifts
// all the later checks.
TEST(CarryTest, OneCartCycleTakesTwelveSeconds) {
  DisposalWorld w;
  w.GiveBags(3);
  const auto bags = w.pump().prefabBags;
  w.zone().CleanBag();
  auto& lid = *w.cart().myanimator;
  EXPECT_EQ(lid.CurrentStateName(), "GarbageCart_Open");

  w.h.RunFor(1.9);
  EXPECT_FLOAT_EQ(DistanceToHome(w.cart()), 0) << "bags still in the air";

  w.h.RunFor(0.3);
  EXPECT_GT(DistanceToHome(w.cart()), 0) << "bags landed, outbound leg under way";
  for (const auto& bag : bags)
    EXPECT_NEAR(glm::distance(bag->transform.position(), w.zone().BagTargetPoint->transform.position()), 0, 1.0f);

  w.h.RunFor(4.7);
  EXPECT_EQ(w.cart().bagclone.size(), 3u) << "not at the dump yet";
  w.h.RunFor(0.2);
  EXPECT_TRUE(w.cart().bagclone.empty()) << "bags thrown out at the dump";
  EXPECT_LT(glm::distance(w.cart().transform().position(), kCart.path.back()), 0.2f);
  for (const auto& bag : bags) EXPECT_EQ(bag->transform.parent(), nullptr);

  w.h.RunFor(1.0);
  EXPECT_EQ(lid.CurrentStateName(), "GarbageCart_Close");
  for (const auto& bag : bags) EXPECT_TRUE(bag->activeSelf()) << "deactivated half a second after landing";
  w.h.RunFor(0.6);
  for (const auto& bag : bags) EXPECT_FALSE(bag->activeSelf());

  w.h.RunFor(3.2);
  EXPECT_FALSE(w.zone().canClean) << "still on the return leg";
  w.h.RunFor(0.3);
  EXPECT_TRUE(w.zone().canClean);
  EXPECT_NEAR(DistanceToHome(w.cart()), 0, 1e-3f);
}

TEST(CarryTest, BagsLandingInTheCartRaiseDustWithAThump) {
  DisposalWorld w;
  w.GiveBags(2);
  w.zone().CleanBag();
  platform::ParticleSystem& dust = *w.zone().particle;
  platform::AudioSource& effects = *SoundManeger::Maneger->audioSource;
  w.h.RunFor(1.9);
  EXPECT_FALSE(dust.isPlaying()) << "the bags are still in the air";
  EXPECT_FALSE(effects.isPlaying());
  // Steps one frame at a time, for at most a third of a second, and stops as soon as the dust
  // starts, so the thump is checked on that same frame.
  for (int frame = 0; frame < 20 && !dust.isPlaying(); ++frame) w.h.Frame(1.0 / 60);
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_TRUE(effects.isPlaying());
  EXPECT_EQ(effects.clip, SoundManeger::Maneger->DropGarbage);
}

// The player stays in the zone for 11.5 s of the trip of about 12 s, so the pump keeps being
// emptied while the two new bags wait. He is then moved away before the cart returns, which
// separates the cart being ready from the loading: the bags leave the pump once he steps in again.
TEST(CarryTest, BagsGatheredWhileTheCartIsAwayAreLoadedOnceItIsBack) {
  DisposalWorld w;
  w.GiveBags(1);
  w.PutPlayer(kCart.zone);
  w.h.Step(3);
  ASSERT_FALSE(w.zone().canClean);

  w.GiveBags(2);
  w.pump().mass = 30;
  w.h.RunFor(11.5);
  EXPECT_EQ(w.pump().prefabBags.size(), 2u);
  EXPECT_EQ(w.pump().mass, 0) << "the pump is still emptied every step";

  w.PutPlayer(kAway);
  w.h.RunFor(1.0);
  ASSERT_TRUE(w.zone().canClean);
  EXPECT_EQ(w.pump().prefabBags.size(), 2u) << "nobody in the zone";

  w.PutPlayer(kCart.zone);
  w.h.Step(3);
  EXPECT_TRUE(w.pump().prefabBags.empty());
  EXPECT_EQ(w.cart().bagclone.size(), 2u);
}

// The camera starts at distance 20, and the first exit brings it to 18 within the 1.1 s wait.
// OnFix pulls it back to 20, and staying at 20 after the second exit proves that this exit
// released nothing.
TEST(CarryTest, OnlyTheFirstExitReleasesTheCamera) {
  DisposalWorld w;
  auto& framing = *camerafix::CameraManager->virtualCamera->GetFramingTransposer();
  w.PutPlayer(kCart.zone);
  w.h.Step(2);
  w.PutPlayer(kAway);
  w.h.RunFor(1.1);
  EXPECT_FLOAT_EQ(framing.cameraDistance, 18);
  EXPECT_FLOAT_EQ(framing.screenY, 0.5f);

  camerafix::CameraManager->OnFix();
  w.h.RunFor(1.1);
  w.PutPlayer(kCart.zone);
  w.h.Step(2);
  w.PutPlayer(kAway);
  w.h.RunFor(1.1);
  EXPECT_FLOAT_EQ(framing.cameraDistance, 20);
}

// Three seconds in, the cart is on its outbound leg with the bags aboard. Switching off the map,
// which holds the cart, must detach and hide them, so that the next SpawnBag can use one of them
// again.
TEST(CarryTest, ACartSwitchedOffMidTripHandsItsBagsBackToThePump) {
  DisposalWorld w;
  w.GiveBags(2);
  const auto bags = w.pump().prefabBags;
  w.zone().CleanBag();
  w.h.RunFor(3);

  w.map->SetActive(false);
  const Vec3 stoppedAt = w.cart().transform().position();
  w.h.RunFor(10);

  EXPECT_EQ(w.cart().transform().position(), stoppedAt) << "its one trip ends with it";
  EXPECT_TRUE(w.cart().bagclone.empty());
  for (const auto& bag : bags) {
    EXPECT_EQ(bag->transform.parent(), nullptr);
    EXPECT_FALSE(bag->activeSelf());
  }
  w.pump().SpawnBag();
  EXPECT_TRUE(w.pump().prefabBags[0]->activeInHierarchy()) << "a reused bag shows again";
}

}  // namespace
