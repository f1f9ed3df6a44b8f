/*
 * Checks audio sources, the mix they feed and the clips the engine synthesises, all without a
 * sound device. Sources are started by hand, harness frames advance their positions, and the sound
 * played in those frames is then read back through Mix or a null output. Flat clips make the
 * expected mix simple sums of value times volume. Later tests read synthesised samples directly
 * and compare lengths, peaks, sign changes and roughness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_system.h"
#include "platform/audio.h"
#include "tests/support/harness.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;

namespace {

// At 1000 samples a second one sample is one millisecond, so a 0.1 s frame moves a source by 100
// samples.
constexpr int kRate = 1000;

// A clip holding one constant value, so a mix reads back as sums of volumes x values.
std::shared_ptr<const AudioClip> Flat(const std::string& name, float value, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  // The cast drops any fraction; 0.01 s gives 10 samples, which the mixing test relies on.
  clip->samples.assign(static_cast<std::size_t>(seconds * kRate), value);
  return clip;
}

class AudioTest : public ::testing::Test {
protected:
  AudioSource& MakeSource(const std::string& name, std::shared_ptr<const AudioClip> clip, bool loop = false) {
    GameObject& object = h.Make(name, [&](GameObject& o) {
      auto& source = o.AddComponent<AudioSource>();
      // Nothing plays until the test calls Play, so the start of each sound is known.
      source.playOnAwake = false;
      source.clip = clip;
      source.loop = loop;
    });
    return *object.GetComponent<AudioSource>();
  }
  // Takes the next stretch of played sound out of the mix, so calls are not repeatable: a second
  // call goes on where the first stopped. Entries with no sound behind them read as zero.
  std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    h.world().audio().MixInto(out.data(), frames, kRate);
    return out;
  }
  testing_support::Harness h;
};

// Unlike an animator's Play on a running state, this one goes back to sample 0 and keeps playing.
TEST_F(AudioTest, PlayOnAPlayingSourceStartsTheClipOver) {
  AudioSource& source = MakeSource("Effects", Flat("a", 0.5f, 1));
  source.Play();
  h.Frame(0.3);
  EXPECT_NEAR(source.timeSamples(), 300, 1);
  source.Play();
  EXPECT_EQ(source.timeSamples(), 0);
  EXPECT_TRUE(source.isPlaying());
}

// Seven frames make 0.7 s against a clip of 0.5 s. The looping source has wrapped round to sample
// 200, while the other has stopped and gone back to 0 instead of staying at its end.
TEST_F(AudioTest, ClipStopsAtItsEndUnlessItLoops) {
  AudioSource& once = MakeSource("Once", Flat("a", 0.5f, 0.5f));
  AudioSource& looped = MakeSource("Loop", Flat("b", 0.5f, 0.5f), true);
  once.Play();
  looped.Play();
  for (int i = 0; i < 7; ++i) h.Frame(0.1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.timeSamples(), 0);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_NEAR(looped.timeSamples(), 200, 1);
}

// The 0.2 s spent paused do not count, so the position goes from 200 to 300 and not to 500.
TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource& music = MakeSource("Music", Flat("m", 0.5f, 1), true);
  music.Play();
  h.Frame(0.2);
  music.Pause();
  h.Frame(0.2);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_NEAR(music.timeSamples(), 200, 1);
  music.UnPause();
  h.Frame(0.1);
  EXPECT_NEAR(music.timeSamples(), 300, 1);
}

TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
  AudioSource& source = MakeSource("Tap", Flat("t", 0.5f, 1));
  // The first pair names the type for the braced ones after it. The cases lie below, inside and
  // above the allowed range.
  for (auto [set, expected] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    source.SetVolume(set);
    EXPECT_EQ(source.volume(), expected) << "set " << set;
  }
}

// Both sources sound for the click's 10 samples: 0.4 * 1 + 0.5 * 0.5 = 0.65. From sample 10 only
// the music is left, at 0.25, up to the 100 samples the frame covered. The click has already
// stopped when the mix is read, so what it played must have been kept for it.
TEST_F(AudioTest, MixSumsWhatEachSourcePlayedInTheFrameScaledByVolume) {
  AudioSource& tap = MakeSource("Tap", Flat("click", 0.4f, 0.01f));
  AudioSource& music = MakeSource("Music", Flat("music", 0.5f, 1), true);
  music.SetVolume(0.5f);
  tap.Play();
  music.Play();
  h.Frame(0.1);
  EXPECT_FALSE(tap.isPlaying()) << "the click is shorter than the frame";
  const std::vector<float> out = Mix(150);
  EXPECT_NEAR(out[0], 0.65f, 1e-5f);
  EXPECT_NEAR(out[9], 0.65f, 1e-5f);
  EXPECT_NEAR(out[10], 0.25f, 1e-5f);
  EXPECT_NEAR(out[99], 0.25f, 1e-5f);
  EXPECT_EQ(out[120], 0.0f) << "nothing is mixed ahead of game time";
  EXPECT_EQ(Mix(10)[0], 0.0f) << "each stretch is mixed once";
}

// A source has one voice: the second Play replaces the first sound before any time has passed.
// Were both mixed, the result would be 0.9 and not 0.6.
TEST_F(AudioTest, EffectsStartedTogetherOnOneSourceLeaveOnlyTheLast) {
  AudioSource& effects = MakeSource("Effects", Flat("first", 0.3f, 1));
  effects.Play();
  effects.clip = Flat("second", 0.6f, 1);
  effects.Play();
  h.Frame(0.1);
  EXPECT_NEAR(Mix(1)[0], 0.6f, 1e-5f);
}

TEST_F(AudioTest, OutputReceivesTheFramesGameTimeAndDisablingStops) {
  platform::NullAudioOutput output(kRate);
  h.world().audio().SetOutput(&output);
  AudioSource& music = MakeSource("Music", Flat("m", 0.5f, 1), true);
  music.Play();
  for (int i = 0; i < 3; ++i) h.Frame(0.1);
  // Three frames of 0.1 s at 1000 samples a second make 300, with one sample allowed for rounding.
  EXPECT_NEAR(static_cast<double>(output.framesSubmitted()), 300, 1);
  EXPECT_NEAR(output.peak(), 0.5f, 1e-5f);
  music.SetEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  // The output is a local of this test while the audio system lives on in the fixture, so it has
  // to be detached before it goes out of scope.
  h.world().audio().SetOutput(nullptr);
}

// The arpeggio's 0.2 s is the length of each note, so three notes last 0.6 s. The noise matches a
// second burst made under another name, which shows that its samples repeat and do not depend on
// the name. An unregistered name gives null.
TEST_F(AudioTest, SynthesisedClipsHaveTheirLengthAndAreRegisteredByName) {
  platform::AudioClips::Register(platform::SynthesizeTone("test_tone", 440, 0.25f));
  platform::AudioClips::Register(platform::SynthesizeNoiseBurst("test_noise", 0.1f));
  platform::AudioClips::Register(platform::SynthesizeArpeggio("test_arp", {262, 330, 392}, 0.2f));
  EXPECT_NEAR(platform::AudioClips::Find("test_tone")->length(), 0.25f, 1e-4f);
  EXPECT_NEAR(platform::AudioClips::Find("test_arp")->length(), 0.6f, 1e-4f);
  EXPECT_EQ(platform::AudioClips::Find("test_noise")->samples, platform::SynthesizeNoiseBurst("n", 0.1f)->samples);
  EXPECT_EQ(platform::AudioClips::Find("missing"), nullptr);
  for (const char* name : {"test_tone", "test_noise", "test_arp"})
    for (float s : platform::AudioClips::Find(name)->samples) ASSERT_LE(std::abs(s), 1.0f) << name;
}

// Notes that cross the stream's blocks, read in order and backwards from two copies of the score.
TEST_F(AudioTest, AStreamedScoreGivesEachSampleTheSameHoweverItIsRead) {
  // Each note begins with its start and length in seconds: the first sounds from 3.9 to 4.4 s, the
  // second from 4.0 to 4.2 s within it, and the third from 8.5 to 9.5 s.
  const std::vector<platform::ScoreNote> notes = {{3.9, 0.5f, 50, {0.01f, 0.05f, 0.5f}, platform::Waveform::Sine},
                                                  {4.0, 0.2f, 30, {0.01f, 0.05f, 0.5f}, platform::Waveform::Triangle},
                                                  {8.5, 1.0f, 20, {0.01f, 0.05f, 0.9f}, platform::Waveform::Square}};
  // Two separate streams are needed: on a shared one, the backward pass could be answered from
  // what the forward pass had left behind.
  const auto forward = platform::StreamScore("forward", notes, 10, kRate);
  const auto backward = platform::StreamScore("backward", notes, 10, kRate);
  ASSERT_EQ(forward->frameCount(), 10 * kRate);
  EXPECT_NEAR(forward->length(), 10.0f, 1e-4f);
  std::vector<float> read(static_cast<std::size_t>(forward->frameCount()));
  for (std::int64_t i = 0; i < forward->frameCount(); ++i) read[static_cast<std::size_t>(i)] = forward->At(i);
  // The index is signed so that the countdown can pass below 0 and end; an unsigned one would wrap
  // round.
  for (std::int64_t i = backward->frameCount() - 1; i >= 0; --i)
    ASSERT_EQ(backward->At(i), read[static_cast<std::size_t>(i)]) << "sample " << i;
  // The largest absolute sample in [from, to). It shows where sound is without fixing the exact
  // waveform.
  auto loudest = [&](int from, int to) {
    float most = 0;
    for (int i = from; i < to; ++i) most = std::max(most, std::abs(read[static_cast<std::size_t>(i)]));
    return most;
  };
  EXPECT_EQ(loudest(0, 3900), 0.0f) << "nothing before the first note";
  EXPECT_GT(loudest(3900, 4400), 0.3f);
  EXPECT_EQ(loudest(4400, 8500), 0.0f) << "the notes end after their length";
  EXPECT_LE(loudest(8500, 9500), 0.9f);
  EXPECT_GT(loudest(8500, 9500), 0.8f);
}

TEST_F(AudioTest, AStreamedClipPlaysThroughTheMix) {
  const auto score = platform::StreamScore("score", {{0, 1.0f, 0, {0, 0, 0.5f}, platform::Waveform::Square}}, 1, kRate);
  AudioSource& music = MakeSource("Music", score, true);
  music.Play();
  // Fifteen frames make 1.5 s of a looping 1 s score, so the position has wrapped to sample 500. A
  // streamed clip must loop just like one held in memory.
  for (int i = 0; i < 15; ++i) h.Frame(0.1);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.timeSamples(), 500, 1);
  const std::vector<float> out = Mix(100);
  EXPECT_NEAR(out[50], 0.5f, 1e-5f);
}

namespace {

// Counts sign changes between neighbours within [from, to), a rough measure of pitch. Zero counts
// as positive, so 0.1, 0, -0.1 has one crossing. The end must not exceed the sample count.
int ZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings;
}

// The mean step between neighbouring samples: 0, 1, 0 gives 2 / 3. High frequencies raise it, so
// filtered noise scores lower than raw noise. The samples must not be empty, since their count is
// the divisor.
float Roughness(const std::vector<float>& samples) {
  float sum = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) sum += std::abs(samples[i] - samples[i - 1]);
  return sum / static_cast<float>(samples.size());
}

}  // namespace

TEST_F(AudioTest, SweepGlidesInPitchAndWhooshIsNoiseWithItsHissTakenOff) {
  const auto falling = platform::SynthesizeSweep("thud", 400, 100, 0.4f, {0, 0, 1})->samples;
  const std::size_t half = falling.size() / 2;
  // A falling sweep crosses zero more often in its first half, here by over one and a half times.
  // Multiplying before dividing keeps the integer arithmetic close: 51 * 3 / 2 is 76, while 3 / 2
  // alone would be 1.
  EXPECT_GT(ZeroCrossings(falling, 0, half), ZeroCrossings(falling, half, falling.size()) * 3 / 2);

  const auto whoosh = platform::SynthesizeWhoosh("whoosh", 0.3f, 400, 2000, {0, 0, 1}, 5)->samples;
  // Length, envelope and last argument match the whoosh, so the difference in roughness comes from
  // the way the whoosh shapes its noise.
  const auto hiss = platform::SynthesizeNoiseBurst("hiss", 0.3f, {0, 0, 1}, 5)->samples;
  EXPECT_LT(Roughness(whoosh), Roughness(hiss) / 4);
  EXPECT_EQ(whoosh, platform::SynthesizeWhoosh("again", 0.3f, 400, 2000, {0, 0, 1}, 5)->samples);
  for (float s : whoosh) ASSERT_LE(std::abs(s), 1.0f);
}

// No length or a negative one still returns a clip object, only without samples. With frequencies
// at or below zero the clip keeps its length: the sweep stays within -1 to 1, and the whoosh is
// silent throughout.
TEST_F(AudioTest, SynthesisersGiveEmptyOrSilentClipsForNonsenseSettings) {
  for (float seconds : {0.0f, -1.0f}) {
    EXPECT_TRUE(platform::SynthesizeSweep("s", 400, 100, seconds)->samples.empty());
    EXPECT_TRUE(platform::SynthesizeWhoosh("w", seconds, 400, 100)->samples.empty());
  }
  const auto sweep = platform::SynthesizeSweep("s", -50, 0, 0.05f);
  for (float s : sweep->samples) ASSERT_LE(std::abs(s), 1.0f);
  const auto whoosh = platform::SynthesizeWhoosh("w", 0.05f, -50, 0);
  for (float s : whoosh->samples) ASSERT_EQ(s, 0.0f);
}

}  // namespace
