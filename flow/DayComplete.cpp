#include "flow/DayComplete.h"

#include "presentation/SoundManeger.h"

void DayComplete::Daycomplete() {
  if (SoundManeger::Maneger) {
    SoundManeger& sounds = *SoundManeger::Maneger;
    sounds.PlayEffect(sounds.LevelComplete);
    sounds.DayComplete->Play();
  }
  if (auto* animator = gameObject().GetComponent<platform::Animator>()) animator->Play("DayComplete_Show");
  if (animRadiation) animRadiation->Play("Radiation_show");
}

// The celebration has had its moment: the next-day panel takes its place.
void DayComplete::NextDay() {
  Nextday->SetActive(true);
  gameObject().SetActive(false);
}
