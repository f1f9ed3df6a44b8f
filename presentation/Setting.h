// Setting: the settings panel. A window with two switches, music and effects, each shown by
// an on look and an off look. The music switch is announced through TurnSound, which the
// music player follows (and remembers); the effects switch mutes the effects holder directly.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

class Setting : public platform::Component {
public:
  using Settings = platform::Event<bool>;
  static inline Settings TurnSound;

  platform::Ref<platform::GameObject> CanvasSetting;
  platform::Ref<platform::GameObject> Sound;
  platform::Ref<platform::GameObject> Sfx;
  platform::Ref<platform::GameObject> DissSound;
  platform::Ref<platform::GameObject> DissSfx;

  void OnSetting();
  void OffSetting();
  void OffSound();
  void OnSound();
  void OffSfx();
  void OnSfx();

  void Start() override;
};
