#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio_wave.h"
#include "platform/audio.h"

namespace platform {
namespace {

// Samples made at a time: about a fifth of a second at the usual score rate.
constexpr std::int64_t kBlock = 4096;

class ScoreStream : public SampleStream {
public:
  ScoreStream(std::vector<ScoreNote> notes, int sampleRate) : notes_(std::move(notes)), rate_(sampleRate) {
    for (Block& block : blocks_) block.samples.resize(kBlock);
  }

  float At(std::int64_t index) override {
    const std::int64_t first = index - index % kBlock;
    for (const Block& block : blocks_)
      if (block.first == first) return block.samples[static_cast<std::size_t>(index - first)];
    // Two blocks, the older one making way, because the mixer reads across a boundary.
    Block& block = blocks_[older_];
    older_ = 1 - older_;
    Fill(first, block);
    return block.samples[static_cast<std::size_t>(index - first)];
  }

private:
  struct Block {
    std::int64_t first = -1;
    std::vector<float> samples;
  };

  void Fill(std::int64_t first, Block& block) const {
    block.first = first;
    std::fill(block.samples.begin(), block.samples.end(), 0.0f);
    const double rate = rate_;
    const double begin = static_cast<double>(first) / rate;
    const double end = static_cast<double>(first + kBlock) / rate;
    // A block is made a few times a second: looking at every note of the score costs less than
    // keeping them sorted would cost in code.
    for (const ScoreNote& note : notes_) {
      if (note.start >= end || note.start + note.seconds <= begin) continue;
      // Each sample comes from its own time in the note, so blocks join without a seam.
      const auto from = std::max(first, static_cast<std::int64_t>(std::ceil(note.start * rate)));
      const auto to =
          std::min(first + kBlock, static_cast<std::int64_t>(std::ceil((note.start + note.seconds) * rate)));
      for (std::int64_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i) / rate - note.start;
        const double cycles = note.frequency * t;
        block.samples[static_cast<std::size_t>(i - first)] +=
            Gain(note.envelope, static_cast<float>(t), note.seconds) *
            Wave(note.waveform, static_cast<float>(cycles - std::floor(cycles)));
      }
    }
    for (float& sample : block.samples) sample = std::clamp(sample, -1.0f, 1.0f);
  }

  std::vector<ScoreNote> notes_;
  int rate_;
  std::array<Block, 2> blocks_;
  int older_ = 0;
};

}  // namespace

std::shared_ptr<const AudioClip> StreamScore(const std::string& name, std::vector<ScoreNote> notes, float seconds,
                                             int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = std::max(sampleRate, 1);
  clip->streamedLength = std::max<std::int64_t>(0, std::llround(static_cast<double>(seconds) * clip->sampleRate));
  clip->stream = std::make_shared<ScoreStream>(std::move(notes), clip->sampleRate);
  return clip;
}

}  // namespace platform
