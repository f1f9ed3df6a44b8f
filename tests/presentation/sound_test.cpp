/*
 * Tests the two sound components on a bare harness: the music, which follows the static
 * Setting::TurnSound event and remembers the choice, and the holder, which plays effects on its
 * audio sources. MakeMusic and MakeHolder build an object and run one step so the component has
 * started before it is used. The tests then drive it by the event, by direct calls or by published
 * messages, and read the state of the sources.
 */
#include <gtest/gtest.h>

#include "disposal/DisposalMessages.h"
#include "platform/audio.h"
#include "platform/channel.h"
#include "platform/prefs_store.h"
#include "presentation/Setting.h"
#include "presentation/SoundBMG.h"
#include "presentation/SoundManeger.h"
#include "saved/SavedKeys.h"
#include "tests/support/harness.h"

using platform::AudioSource;
using platform::GameObject;
using platform::PrefsStore;

namespace {

class SoundManegerTest : public ::testing::Test {
protected:
  SoundManeger& MakeHolder() {
    h.Make("Sound", [&](GameObject& o) {
      auto& sounds = o.AddComponent<SoundManeger>();
      auto add = [&](float seconds) -> AudioSource& {
        auto& source = o.AddComponent<AudioSource>();
        // Nothing may sound by itself, so a source found playing was started by the call under
        // test.
        source.playOnAwake = false;
        source.clip = platform::SynthesizeTone("tone", 440, seconds);
        return source;
      };
      sounds.Tap = &add(0.1f);
      sounds.audioSource = &add(0.1f);
      sounds.DayComplete = &add(1.0f);
      sounds.Suction = &add(0.1f);
      sounds.MoneyPickup = platform::SynthesizeTone("MoneyPickup", 880, 0.5f);
      sounds.DropGarbage = platform::SynthesizeTone("DropGarbage", 220, 0.5f);
      sounds.ScrewPickup = platform::SynthesizeTone("ScrewPickup", 660, 0.5f);
    });
    h.Step();
    // Returned through the static reference, which is filled only once the step has run.
    return *SoundManeger::Maneger;
  }
  SoundBMG& MakeMusic() {
    GameObject& music = h.Make("Music", [&](GameObject& o) {
      auto& source = o.AddComponent<AudioSource>();
      source.clip = platform::SynthesizeTone("Music", 330, 2);
      source.loop = true;
      o.AddComponent<SoundBMG>().sound = &source;
    });
    h.Step();
    return *music.GetComponent<SoundBMG>();
  }
  testing_support::Harness h;
};

TEST_F(SoundManegerTest, MusicSwitchedOffStaysOffAfterARestart) {
  SoundBMG& first = MakeMusic();
  EXPECT_TRUE(first.sound->isPlaying());
  // The event is raised by hand, so no settings window is needed in the scene.
  Setting::TurnSound.Invoke(false);
  EXPECT_FALSE(first.sound->isPlaying());
  EXPECT_EQ(PrefsStore::GetInt(keys::sound), 1);
  // The first player is removed and a step run before the second is built, so the second can know
  // of the choice only from what was stored. The reference first must not be used from here on.
  platform::Destroy(first.gameObject());
  h.Step();

  SoundBMG& second = MakeMusic();
  EXPECT_FALSE(second.sound->isPlaying());
  Setting::TurnSound.Invoke(true);
  EXPECT_TRUE(second.sound->isPlaying());
  EXPECT_EQ(PrefsStore::GetInt(keys::sound), 0);
}

TEST_F(SoundManegerTest, MusicNoLongerFollowsTheSwitchOnceDisabled) {
  SoundBMG& music = MakeMusic();
  music.SetEnabled(false);
  // Enabling again does not bring the subscription back: the event below neither stops the music
  // nor writes the key.
  music.SetEnabled(true);
  Setting::TurnSound.Invoke(false);
  EXPECT_TRUE(music.sound->isPlaying());
  EXPECT_FALSE(PrefsStore::HasKey(keys::sound));
}

TEST_F(SoundManegerTest, EffectsSwitchMutesEffectsAndClickButNotTheFanfare) {
  SoundManeger& sounds = MakeHolder();
  sounds.TurnSound(false);
  EXPECT_EQ(sounds.audioSource->volume(), 0.0f);
  EXPECT_EQ(sounds.Tap->volume(), 0.0f);
  EXPECT_EQ(sounds.Suction->volume(), 0.0f);
  // The fanfare has a source of its own, which the switch leaves at full volume.
  EXPECT_EQ(sounds.DayComplete->volume(), 1.0f);
  EXPECT_TRUE(h.Logged("iyguyg"));

  sounds.TurnSound(true);
  EXPECT_EQ(sounds.audioSource->volume(), 1.0f);
  EXPECT_EQ(sounds.Tap->volume(), 1.0f);
}

TEST_F(SoundManegerTest, TheSecondOfTwoEffectsReplacesTheFirst) {
  SoundManeger& sounds = MakeHolder();
  sounds.PlayEffect(sounds.MoneyPickup);
  sounds.PlayEffect(sounds.DropGarbage);
  // Both effects share one source, so the second call swaps the clip and starts it from the
  // beginning. No step runs in between, which is why the position is exactly 0.
  EXPECT_EQ(sounds.audioSource->clip, sounds.DropGarbage);
  EXPECT_TRUE(sounds.audioSource->isPlaying());
  EXPECT_EQ(sounds.audioSource->timeSamples(), 0);

  // Suction sounds go to a separate source, so the shared one keeps its clip.
  sounds.PlaySuction(sounds.MoneyPickup);
  EXPECT_EQ(sounds.audioSource->clip, sounds.DropGarbage) << "the vacuum's sounds cut off no other effect";
  EXPECT_TRUE(sounds.Suction->isPlaying());
}

TEST_F(SoundManegerTest, EachPickupAndLandingPlaysItsOwnEffect) {
  SoundManeger& sounds = MakeHolder();
  using platform::Channel;
  const struct {
    // Each message type has its own channel, so a row carries a small function that publishes its
    // message. The clip is a pointer to member, because the holder it is read from exists only
    // inside the test.
    void (*publish)();
    std::shared_ptr<const platform::AudioClip> SoundManeger::*clip;
  } cases[] = {
      {[] { Channel<BagDropped>::Publish({}); }, &SoundManeger::DropGarbage},
      {[] { Channel<CoinTaken>::Publish({}); }, &SoundManeger::MoneyPickup},
      {[] { Channel<ScrewTaken>::Publish({}); }, &SoundManeger::ScrewPickup},
  };
  for (const auto& c : cases) {
    // Silences the row before, so the playing state checked below comes from this row's message.
    sounds.audioSource->Stop();
    // The holder is not called here; it must have subscribed to the channel itself when it
    // started.
    c.publish();
    EXPECT_EQ(sounds.audioSource->clip, sounds.*c.clip) << (sounds.*c.clip)->name;
    EXPECT_TRUE(sounds.audioSource->isPlaying());
  }
}

}  // namespace
