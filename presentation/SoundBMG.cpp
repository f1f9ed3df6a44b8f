/*
 * Pauses and resumes the music as Setting::TurnSound reports, and stores the choice for the next
 * Start to read.
 */
#include "presentation/SoundBMG.h"

#include "platform/prefs_store.h"
#include "presentation/Setting.h"
#include "saved/SavedKeys.h"

void SoundBMG::Start() {
  subscription_ = Setting::TurnSound.Add([this](bool on) { TurnSound(on); });
  if (platform::PrefsStore::GetInt(keys::sound) == 1) sound->Pause();
}

void SoundBMG::OnDisable() { Unsubscribe(); }
void SoundBMG::OnDestroy() { Unsubscribe(); }

// Runs on disable and again on destroy; clearing the id keeps the second call from reusing the old
// one.
void SoundBMG::Unsubscribe() {
  Setting::TurnSound.Remove(subscription_);
  subscription_ = 0;
}

void SoundBMG::TurnSound(bool str) {
  if (str) {
    sound->UnPause();
    // UnPause resumes paused music; if nothing sounds after it, the track is started.
    if (!sound->isPlaying()) sound->Play();
    platform::PrefsStore::SetInt(keys::sound, 0);
  } else {
    sound->Pause();
    platform::PrefsStore::SetInt(keys::sound, 1);
  }
}
