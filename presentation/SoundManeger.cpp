/*
 * Plays effects on request from other components and on three disposal messages. Start makes this
 * the shared instance and subscribes; PlayEffect and PlaySuction then swap the clip on their
 * source and play it.
 */
#include "presentation/SoundManeger.h"

#include "disposal/DisposalMessages.h"
#include "platform/log.h"

void SoundManeger::Start() {
  Maneger = this;
  using platform::Channel;
  // An instance that is no longer the shared one ignores the messages, so two of them do not sound
  // the same cue twice.
  cues_ = {
      Channel<BagDropped>::Subscribe([this](const BagDropped&) {
        if (Maneger.get() == this) PlayEffect(DropGarbage);
      }),
      Channel<CoinTaken>::Subscribe([this](const CoinTaken&) {
        if (Maneger.get() == this) PlayEffect(MoneyPickup);
      }),
      Channel<ScrewTaken>::Subscribe([this](const ScrewTaken&) {
        if (Maneger.get() == this) PlayEffect(ScrewPickup);
      }),
  };
}

void SoundManeger::PlayTap() { Tap->Play(); }

void SoundManeger::TurnSound(bool i) {
  const float volume = i ? 1.0f : 0.0f;
  audioSource->SetVolume(volume);
  Tap->SetVolume(volume);
  // The vacuum's source is optional, here and in PlaySuction; Tap and audioSource must be set.
  if (Suction) Suction->SetVolume(volume);
  if (!i) platform::Log::Write("iyguyg");
}

void SoundManeger::PlayEffect(const std::shared_ptr<const platform::AudioClip>& clip) {
  audioSource->clip = clip;
  audioSource->Play();
}

void SoundManeger::PlaySuction(const std::shared_ptr<const platform::AudioClip>& clip) {
  if (!Suction) return;
  Suction->clip = clip;
  Suction->Play();
}
