#include <benchmark/benchmark.h>

#include <vector>

#include "content/sounds/music.h"
#include "engine/audio_system.h"
#include "engine/world.h"
#include "platform/audio.h"

namespace {

// The music's cost while it plays: one second of it mixed for a 48 kHz output, in frames of a
// sixtieth of a second, the score made block by block as the mix reaches it.
void BM_MixOneSecondOfMusic(benchmark::State& state) {
  platform::World world;
  platform::NullAudioOutput output(48000);
  world.audio().SetOutput(&output);
  platform::GameObject& holder = world.activeScene().CreateObject("Music");
  auto& source = holder.AddComponent<platform::AudioSource>();
  source.clip = platform::StreamScore("Music", content::ComposeMusic(content::kMusicSeed), content::kMusicSeconds);
  source.loop = true;
  source.Play();
  world.Tick(1.0 / 60.0);
  for (auto _ : state)
    for (int frame = 0; frame < 60; ++frame) world.Tick(1.0 / 60.0);
  world.audio().SetOutput(nullptr);
}
BENCHMARK(BM_MixOneSecondOfMusic)->Unit(benchmark::kMillisecond);

void BM_ComposeMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::ComposeMusic(content::kMusicSeed));
}
BENCHMARK(BM_ComposeMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
