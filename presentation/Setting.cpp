/*
 * Opens and closes the settings window and flips its two switches, each a pair of objects of which
 * one shows. The music switch only announces its state; SoundBMG acts on it and stores it. The
 * effects switch calls SoundManeger directly.
 */
#include "presentation/Setting.h"

#include "platform/prefs_store.h"
#include "presentation/SoundManeger.h"
#include "saved/SavedKeys.h"

void Setting::Start() {
  // A stored 1 means music off; with anything else the looks stay as the scene has them.
  if (platform::PrefsStore::GetInt(keys::sound) != 1) return;
  DissSound->SetActive(true);
  Sound->SetActive(false);
}

void Setting::OnSetting() {
  CanvasSetting->SetActive(true);
  SoundManeger::Maneger->PlayTap();
}

void Setting::OffSetting() {
  CanvasSetting->SetActive(false);
  SoundManeger::Maneger->PlayTap();
}

void Setting::OffSound() {
  SoundManeger::Maneger->PlayTap();
  DissSound->SetActive(true);
  Sound->SetActive(false);
  // The looks have changed by now, so the switch turns even when no music player listens.
  if (TurnSound.HasSubscribers()) TurnSound.Invoke(false);
}

void Setting::OnSound() {
  SoundManeger::Maneger->PlayTap();
  DissSound->SetActive(false);
  Sound->SetActive(true);
  if (TurnSound.HasSubscribers()) TurnSound.Invoke(true);
}

// The click starts before the effects go quiet, so the tap is still heard.
void Setting::OffSfx() {
  SoundManeger::Maneger->PlayTap();
  DissSfx->SetActive(true);
  Sfx->SetActive(false);
  SoundManeger::Maneger->TurnSound(false);
}

void Setting::OnSfx() {
  DissSfx->SetActive(false);
  Sfx->SetActive(true);
  SoundManeger::Maneger->TurnSound(true);
}
