/*
 * Leads the tutorial through its steps by changing the game state it watches: a bag appears and
 * goes, a screw is taken, the upgrade panel opens and power is bought. A short Wait follows each
 * change so that the tutorial can notice it and move on. The step is kept both live and in the
 * store, and a later game resumes from the stored one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "disposal/ScrewManeger.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "progression/Tutorial.h"
#include "saved/SavedKeys.h"
#include "tests/progression/progression_game.h"

using platform::PrefsStore;
using testing_support::ProgressionGame;

namespace {

// Looked up by name at each call, because every ProgressionGame brings its own scene.
Tutorial& tutorial() { return *platform::SceneManager::Find("Tutorial")->GetComponent<Tutorial>(); }

// Gives the index of the single visible hint, nothing when none is visible, and -1 when several
// are, so overlapping hints fail any comparison with a real step.
std::optional<int> HintShown() {
  std::optional<int> shown;
  for (std::size_t i = 0; i < tutorial().tutorial.size(); ++i) {
    if (!tutorial().tutorial[i]->activeSelf()) continue;
    if (shown) return -1;  // more than one
    shown = static_cast<int>(i);
  }
  return shown;
}

TEST(TutorialTest, AFreshGameShowsHintZeroWithTheArrowPointingAtIt) {
  ProgressionGame game;
  EXPECT_EQ(tutorial().currentStep, 0);
  EXPECT_EQ(HintShown(), 0);
  game.Wait(0.1);
  const platform::Transform& arrow = tutorial().arrow->transform;
  EXPECT_EQ(arrow.position(), game.levels().transform().parent()->position());
  const platform::Vec3 toHint = tutorial().tutorial[0]->transform.position() - arrow.position();
  const platform::Vec3 facing = arrow.forward();
  // Compares directions on the ground plane, leaving height out. Two unit vectors have a dot
  // product of 1 when they point the same way.
  EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(toHint.x, toHint.z)), glm::vec2(facing.x, facing.z)), 1, 1e-4f);
}

TEST(TutorialTest, LeadsFromTheFirstBagToTheFirstPowerUpgrade) {
  ProgressionGame game;
  game.pump().SpawnBag();
  game.Wait(0.05);
  EXPECT_EQ(tutorial().currentStep, 1);
  EXPECT_EQ(PrefsStore::GetInt(keys::currentStep), 1);
  EXPECT_EQ(HintShown(), 1);

  // Emptying the list stands for the bag having been disposed of, without playing that part.
  game.pump().prefabBags.clear();
  game.Wait(0.05);
  EXPECT_EQ(tutorial().currentStep, 2);

  ScrewManeger::Maneger->totalscrewhadtake = 1;
  game.Wait(0.05);
  EXPECT_EQ(tutorial().currentStep, 3);
  game.Wait(1);
  EXPECT_EQ(tutorial().currentStep, 3);  // waits for the panel

  game.panel().TurnOn();
  game.Wait(0.05);
  EXPECT_EQ(tutorial().currentStep, 4);
  // The stored step stays at 3 while the live one is 4. A restart here therefore comes back to
  // waiting for the panel, which hint 4 depends on.
  EXPECT_EQ(PrefsStore::GetInt(keys::currentStep), 3);
  platform::GameObject& hint = *tutorial().tutorial[4];
  EXPECT_EQ(hint.transform.parent(), &game.panel().Updates[0]->transform);
  EXPECT_EQ(HintShown(), 4);

  // Gives the wallet the one screw that the first power level costs.
  game.wallet().AddScrew();
  game.panel().Power();
  game.Wait(0.05);
  EXPECT_EQ(tutorial().currentStep, 5);
  EXPECT_EQ(PrefsStore::GetInt(keys::currentStep), 5);
  EXPECT_EQ(HintShown(), 5);
  // The closing hint stays a moment, then the tutorial puts itself away.
  game.Wait(tutorial().doneSeconds + 0.1);
  EXPECT_EQ(HintShown(), std::nullopt);
  EXPECT_FALSE(tutorial().arrow->activeSelf());
}

TEST(TutorialTest, ResumesAtTheStoredStep) {
  struct Case {
    int stored;
    int step;
  };
  // A negative stored step starts the tutorial from the beginning.
  for (const Case c : {Case{2, 2}, Case{3, 3}, Case{-1, 0}}) {
    ProgressionGame game([&] { PrefsStore::SetInt(keys::currentStep, c.stored); });
    EXPECT_EQ(tutorial().currentStep, c.step) << "stored " << c.stored;
    EXPECT_EQ(HintShown(), c.step);
  }
}

TEST(TutorialTest, AFinishedTutorialStaysAway) {
  ProgressionGame game([] { PrefsStore::SetInt(keys::currentStep, 5); });
  game.Wait(0.1);
  EXPECT_EQ(tutorial().currentStep, 5);
  EXPECT_EQ(HintShown(), std::nullopt);
  EXPECT_FALSE(tutorial().arrow->activeSelf());
}

}  // namespace
