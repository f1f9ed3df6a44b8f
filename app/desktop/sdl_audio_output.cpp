#include "app/desktop/sdl_audio_output.h"

#include <string>
#include <vector>

#include "platform/log.h"

namespace app {
namespace {

constexpr int kSampleRate = 48000;
// A little silence ahead of the first sound absorbs uneven frame times; a queue longer than
// the most it should hold means frames came faster than the device plays, so the surplus goes.
constexpr double kLeadSeconds = 0.05;
constexpr double kMostQueuedSeconds = 0.15;

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::Log::Write(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    platform::Log::Write(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device, got.freq));
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Submit(const float* samples, int frames) {
  if (!primed_) {
    const std::vector<float> lead(static_cast<std::size_t>(kLeadSeconds * sampleRate_), 0.0f);
    SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    primed_ = true;
  }
  const double queuedSeconds = SDL_GetQueuedAudioSize(device_) / (sizeof(float) * static_cast<double>(sampleRate_));
  if (queuedSeconds > kMostQueuedSeconds) return;
  SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames * sizeof(float)));
}

void SdlAudioOutput::SetPaused(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  // After a pause the device starts over from a fresh lead.
  if (!paused) {
    SDL_ClearQueuedAudio(device_);
    primed_ = false;
  }
}

}  // namespace app
