#include "content/sounds/music.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using platform::Envelope;
using platform::ScoreNote;
using platform::Waveform;

constexpr double kEighth = kMusicStep;
constexpr int kEighthsPerBar = 8;
constexpr int kBarsPerPhrase = 8;
constexpr double kBar = kEighth * kEighthsPerBar;

constexpr signed char kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
// Four bars of chords by the scale degree of their root.
constexpr signed char kProgressions[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3},
                                            {1, 4, 0, 5}, {3, 4, 2, 5}, {0, 2, 3, 4}, {3, 0, 1, 4}};
// The chord's tones for each eighth of a bar: root, third, fifth, and 3 for the root an octave up.
constexpr signed char kArpeggios[][kEighthsPerBar] = {
    {0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 3, 0, 2, 1, 2}, {0, 1, 2, 1, 3, 2, 1, 2}, {3, 2, 1, 0, 1, 2, 3, 2}};
// A bar of melody as note lengths in eighths; a negative length is a rest.
constexpr signed char kRhythms[][6] = {{2, 2, 2, 2, 0, 0}, {3, 1, 2, 2, 0, 0},  {1, 1, 2, 4, 0, 0},
                                       {2, 1, 1, 4, 0, 0}, {-2, 2, 2, 2, 0, 0}, {2, 2, 4, 0, 0, 0},
                                       {1, 1, 1, 1, 2, 2}, {-4, 1, 1, 2, 0, 0}};
// Each four phrases the tune moves to another key (semitones above C).
constexpr signed char kKeys[] = {0, 5, 2};

constexpr Envelope kBass{0.01f, 0.25f, 0.15f};
constexpr Envelope kChord{0.005f, 0.2f, 0.055f};
constexpr Envelope kLead{0.015f, 0.15f, 0.1f};
constexpr Envelope kKick{0.002f, 0.15f, 0.18f};
constexpr Envelope kTick{0.001f, 0.025f, 0.025f};

// Its own generator, so the tune never draws from the game's random source.
class MusicRandom {
public:
  explicit MusicRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  int Pick(int count) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(count));
  }

private:
  std::uint32_t state_;
};

template <typename T, std::size_t N>
constexpr int Count(const T (&)[N]) {
  return static_cast<int>(N);
}

// The pitch of a scale degree (any integer; 7 is the octave) above a MIDI base note.
float Pitch(int base, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  const int note = base + 12 * octave + kMajor[degree - 7 * octave];
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

class Composer {
public:
  explicit Composer(std::uint32_t seed) : random_(seed) {}

  std::vector<ScoreNote> Compose() {
    const int phrases = static_cast<int>(kMusicSeconds / (kBar * kBarsPerPhrase));
    for (int phrase = 0; phrase < phrases; ++phrase) Phrase(phrase);
    return std::move(notes_);
  }

private:
  void Add(double start, double seconds, float frequency, const Envelope& envelope, Waveform waveform) {
    notes_.push_back({start, static_cast<float>(seconds), frequency, envelope, waveform});
  }

  void Phrase(int phrase) {
    const int key = kKeys[(phrase / 4) % Count(kKeys)];
    // Every fourth phrase is a quiet one: no drums and no tune, only the chords and the bass.
    const bool quiet = phrase % 4 == 3;
    const signed char* progression = kProgressions[random_.Pick(Count(kProgressions))];
    const signed char* arpeggio = kArpeggios[random_.Pick(Count(kArpeggios))];
    const bool walkingBass = random_.Pick(2) == 1;
    for (int bar = 0; bar < kBarsPerPhrase; ++bar) {
      const double start = (phrase * kBarsPerPhrase + bar) * kBar;
      const int chord = progression[bar % 4];
      Chords(start, key, chord, arpeggio);
      Bass(start, key, chord, walkingBass);
      if (quiet) continue;
      Drums(start);
      Melody(start, key, chord, bar == kBarsPerPhrase - 1);
    }
  }

  void Chords(double start, int key, int chord, const signed char* arpeggio) {
    for (int step = 0; step < kEighthsPerBar; ++step) {
      const int tone = arpeggio[step];
      const int degree = tone == 3 ? chord + 7 : chord + 2 * tone;
      Add(start + step * kEighth, kEighth * 0.9, Pitch(60 + key, degree), kChord, Waveform::Triangle);
    }
  }

  void Bass(double start, int key, int chord, bool walking) {
    if (!walking) {
      Add(start, kEighth * 3.5, Pitch(36 + key, chord), kBass, Waveform::Sine);
      Add(start + 4 * kEighth, kEighth * 3.5, Pitch(36 + key, chord), kBass, Waveform::Sine);
      return;
    }
    const int walk[4] = {0, 4, 7, 4};
    for (int beat = 0; beat < 4; ++beat)
      Add(start + 2 * beat * kEighth, kEighth * 1.8, Pitch(36 + key, chord + walk[beat]), kBass, Waveform::Sine);
  }

  void Drums(double start) {
    for (int beat : {0, 4}) Add(start + beat * kEighth, 0.16, 55, kKick, Waveform::Sine);
    for (int offbeat : {1, 3, 5, 7}) Add(start + offbeat * kEighth, 0.03, 2637, kTick, Waveform::Sine);
  }

  // A walk over the scale that lands on a tone of the chord at the start of each bar and rests
  // on the chord's root at the end of the phrase.
  void Melody(double start, int key, int chord, bool last) {
    if (last) {
      Add(start, kBar * 0.9, Pitch(72 + key, chord % 7), kLead, Waveform::Triangle);
      return;
    }
    const signed char* rhythm = kRhythms[random_.Pick(Count(kRhythms))];
    int at = 0;
    bool first = true;
    for (int i = 0; i < 6 && rhythm[i] != 0; ++i) {
      const int length = std::abs(rhythm[i]);
      if (rhythm[i] > 0) {
        if (first) {
          const int tones[3] = {chord, chord + 2, chord + 4};
          degree_ = tones[random_.Pick(3)] % 7;
        } else {
          const int steps[5] = {-2, -1, 1, 1, 2};
          degree_ = std::clamp(degree_ + steps[random_.Pick(5)], -2, 9);
        }
        first = false;
        Add(start + at * kEighth, length * kEighth * 0.9, Pitch(72 + key, degree_), kLead, Waveform::Triangle);
      }
      at += length;
    }
  }

  MusicRandom random_;
  std::vector<ScoreNote> notes_;
  int degree_ = 0;
};

}  // namespace

std::vector<ScoreNote> ComposeMusic(std::uint32_t seed) { return Composer(seed).Compose(); }

}  // namespace content
