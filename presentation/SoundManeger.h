// SoundManeger: holds the sound effects. One-shot effects share audioSource (a new one cuts
// off the one still sounding); the click, the day-complete fanfare and the vacuum's whoosh and
// pop have their own sources.
#pragma once

#include <array>
#include <memory>

#include "platform/audio.h"
#include "platform/channel.h"
#include "platform/component.h"

class SoundManeger : public platform::Component {
public:
  static inline platform::Ref<SoundManeger> Maneger;

  platform::Ref<platform::AudioSource> Tap;
  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::AudioSource> DayComplete;
  platform::Ref<platform::AudioSource> Suction;
  std::shared_ptr<const platform::AudioClip> MoneyPickup;
  std::shared_ptr<const platform::AudioClip> RequestComplete;
  std::shared_ptr<const platform::AudioClip> UpDate;
  std::shared_ptr<const platform::AudioClip> LevelComplete;
  std::shared_ptr<const platform::AudioClip> ScrewPickup;
  std::shared_ptr<const platform::AudioClip> DropGarbage;
  std::shared_ptr<const platform::AudioClip> CollectGatbage;
  std::shared_ptr<const platform::AudioClip> Pop;

  void PlayTap();
  void TurnSound(bool i);
  // Sets the shared effects source to clip and plays it.
  void PlayEffect(const std::shared_ptr<const platform::AudioClip>& clip);
  // The same on the vacuum's own source, so that cleaning never cuts off a coin or a thud.
  void PlaySuction(const std::shared_ptr<const platform::AudioClip>& clip);

  void Start() override;

private:
  // The game's happenings that sound, heard while this holds the effects.
  std::array<platform::Subscription, 3> cues_;
};
