// SoundBMG: the background music. Follows the settings panel's music switch and remembers
// a switched-off music under "sound".
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/event.h"

class SoundBMG : public platform::Component {
public:
  platform::Ref<platform::AudioSource> sound;

  void TurnSound(bool str);

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void Unsubscribe();
  platform::Event<bool>::Id subscription_ = 0;
};
