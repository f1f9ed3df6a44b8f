/*
 * Fills the clip registry with synthesised effects and one streamed score, then builds the scene
 * objects that play them. Clips and builders meet only by name: what RegisterSounds stores,
 * BuildSoundHolder and BuildMusic look up with Find, so registration has to come first. The
 * effects share one object that carries its component, four audio sources and the links to the
 * clips; the music gets an object of its own.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/music.h"
#include "platform/audio.h"
#include "presentation/SoundBMG.h"
#include "presentation/SoundManeger.h"
#include "presentation/SuctionStream.h"

namespace content {
namespace {

using platform::AudioClips;
using platform::Envelope;
using platform::Waveform;

// Each call adds one more source to the same object, so the returned reference is the caller's way
// to tell them apart. With playOnAwake off, a source stays silent until something plays it.
platform::AudioSource& AddSource(platform::GameObject& object) {
  auto& source = object.AddComponent<platform::AudioSource>();
  source.playOnAwake = false;
  return source;
}

}  // namespace

// The names are keys matched letter for letter by the Find calls below, so a spelling such as
// CollectGatbage can change only in both places at once.
void RegisterSounds() {
  // A soft tick: a short falling blip rather than a square-wave buzz.
  AudioClips::Register(platform::SynthesizeSweep("Tap", 1800, 1100, 0.04f, {0.001f, 0.03f, 0.3f}));
  // Two bright notes that ring a little: the coin.
  AudioClips::Register(platform::SynthesizeArpeggio("MoneyPickup", {1318.5f, 1975.5f}, 0.08f, {0.002f, 0.06f, 0.4f}));
  // A major chord climbing to its octave: 659.3 doubled is 1318.5.
  AudioClips::Register(platform::SynthesizeArpeggio("RequestComplete", {659.3f, 830.6f, 987.8f, 1318.5f}, 0.09f,
                                                    {0.005f, 0.05f, 0.45f}));
  AudioClips::Register(
      platform::SynthesizeArpeggio("UpDate", {523.3f, 784.0f, 1046.5f}, 0.08f, {0.005f, 0.05f, 0.45f}));
  AudioClips::Register(platform::SynthesizeArpeggio("LevelComplete", {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.12f,
                                                    {0.005f, 0.08f, 0.45f}));
  // Metal on metal, higher and harder than the coin.
  AudioClips::Register(
      platform::SynthesizeArpeggio("ScrewPickup", {1760.0f, 2349.3f}, 0.05f, {0.002f, 0.03f, 0.3f}, Waveform::Square));
  // A bag landing: a low falling thump.
  AudioClips::Register(
      platform::SynthesizeSweep("DropGarbage", 190, 55, 0.24f, {0.002f, 0.2f, 0.8f}, Waveform::Triangle));
  // The vacuum drawing a pile in: noise opening up as it speeds into the nozzle, then a pop.
  AudioClips::Register(
      platform::SynthesizeWhoosh("CollectGatbage", SuctionStream::kSeconds, 250, 2600, {0.15f, 0.12f, 0.6f}, 11));
  // A clip of its own, apart from the whoosh, so the player of the sounds decides when the pop
  // follows.
  AudioClips::Register(platform::SynthesizeSweep("Pop", 240, 900, 0.07f, {0.002f, 0.05f, 0.35f}));
  AudioClips::Register(platform::SynthesizeArpeggio(
      "DayCompleteFanfare", {392.0f, 523.3f, 659.3f, 784.0f, 659.3f, 784.0f, 1046.5f}, 0.14f, {0.005f, 0.09f, 0.4f}));
  // The length is passed beside the notes, so it has to be the same kMusicSeconds the tune is
  // composed for.
  AudioClips::Register(platform::StreamScore("Music", ComposeMusic(kMusicSeed), kMusicSeconds));
}

void BuildSoundHolder(platform::Scene& scene) {
  platform::GameObject& holder = scene.CreateObject("Sound");
  auto& sounds = holder.AddComponent<SoundManeger>();
  platform::AudioSource& tap = AddSource(holder);
  tap.clip = AudioClips::Find("Tap");
  // Left without a clip, as is the suction source; the effect clips go into fields of the
  // component instead.
  platform::AudioSource& effects = AddSource(holder);
  platform::AudioSource& fanfare = AddSource(holder);
  fanfare.clip = AudioClips::Find("DayCompleteFanfare");
  platform::AudioSource& suction = AddSource(holder);
  sounds.Tap = &tap;
  sounds.audioSource = &effects;
  sounds.DayComplete = &fanfare;
  sounds.Suction = &suction;
  sounds.MoneyPickup = AudioClips::Find("MoneyPickup");
  sounds.RequestComplete = AudioClips::Find("RequestComplete");
  sounds.UpDate = AudioClips::Find("UpDate");
  sounds.LevelComplete = AudioClips::Find("LevelComplete");
  sounds.ScrewPickup = AudioClips::Find("ScrewPickup");
  sounds.DropGarbage = AudioClips::Find("DropGarbage");
  sounds.CollectGatbage = AudioClips::Find("CollectGatbage");
  sounds.Pop = AudioClips::Find("Pop");
}

void BuildMusic(platform::Scene& scene) {
  platform::GameObject& music = scene.CreateObject("Music");
  // Added directly and not through AddSource, so playOnAwake keeps its default here.
  auto& source = music.AddComponent<platform::AudioSource>();
  source.clip = AudioClips::Find("Music");
  source.loop = true;
  source.SetVolume(kMusicVolume);
  music.AddComponent<SoundBMG>().sound = &source;
}

}  // namespace content
