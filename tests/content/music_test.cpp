#include "content/sounds/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/sounds.h"
#include "platform/audio.h"

namespace {

std::vector<float> Samples(const platform::AudioClip& clip, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * clip.sampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = clip.At(static_cast<std::int64_t>(i));
  return samples;
}

class MusicTest : public ::testing::Test {
protected:
  void SetUp() override { content::RegisterSounds(); }
  static const platform::AudioClip& Music() { return *platform::AudioClips::Find("Music"); }
};

// A loop shorter than a minute would match itself shifted by its length. Notes start on steps,
// so a repeat could only come at a whole number of steps.
TEST_F(MusicTest, DoesNotRepeatWithinAMinute) {
  const platform::AudioClip& music = Music();
  ASSERT_GE(music.length(), 60.0f);
  const std::vector<float> samples = Samples(music, 120);
  const std::size_t minute = 60 * static_cast<std::size_t>(music.sampleRate);
  // Every seventh sample is plenty to tell two stretches of music apart.
  constexpr std::size_t kStride = 7;
  double level = 0;
  for (std::size_t i = 0; i < minute; i += kStride) level += std::abs(samples[i]);
  for (int steps = 1; steps * content::kMusicStep <= 60; ++steps) {
    const auto lag = static_cast<std::size_t>(std::lround(steps * content::kMusicStep * music.sampleRate));
    double difference = 0;
    for (std::size_t i = 0; i < minute; i += kStride) difference += std::abs(samples[i + lag] - samples[i]);
    EXPECT_GT(difference, 0.5 * level) << "the minute from " << steps * content::kMusicStep
                                       << " s on repeats the first";
  }
}

// The effects stay easy to hear: the music at its source's volume is quieter than every effect,
// at its loudest and on average.
TEST_F(MusicTest, PlaysUnderEveryEffect) {
  const platform::AudioClip& music = Music();
  const std::vector<float> samples = Samples(music, music.length());
  auto peak = [](const std::vector<float>& s) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    return most;
  };
  auto rms = [](const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
  };
  const float musicPeak = content::kMusicVolume * peak(samples);
  const float musicRms = content::kMusicVolume * rms(samples);
  for (const char* name : {"Tap", "MoneyPickup", "RequestComplete", "UpDate", "LevelComplete", "ScrewPickup",
                           "DropGarbage", "CollectGatbage", "Pop", "DayCompleteFanfare"}) {
    const auto effect = platform::AudioClips::Find(name);
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_LT(musicPeak, peak(effect->samples)) << name;
    EXPECT_LT(musicRms, rms(effect->samples)) << name;
  }
}

TEST_F(MusicTest, TheSameSeedComposesTheSameTune) {
  auto starts = [](std::uint32_t seed) {
    std::vector<std::pair<double, float>> notes;
    for (const platform::ScoreNote& note : content::ComposeMusic(seed)) notes.emplace_back(note.start, note.frequency);
    return notes;
  };
  EXPECT_EQ(starts(content::kMusicSeed), starts(content::kMusicSeed));
  EXPECT_NE(starts(content::kMusicSeed), starts(content::kMusicSeed + 1));
}

}  // namespace
