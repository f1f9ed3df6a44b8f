// UpdateScript: the upgrade panel. Sells power for screws and range and capacity for money,
// gives each for a watched rewarded video instead, fills the level bars and swaps the pump or
// vacuum model when a bar is full.
#pragma once

#include <array>

#include "platform/channel.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui.h"

// The delegate type of UpdateScript::CheckBush. It lives outside the class: a member named
// Update would hide the component's Update call from the engine's frame bookkeeping.
using Update = platform::Event<>;

class UpdateScript : public platform::Component {
public:
  static inline platform::Ref<UpdateScript> UpdateManager;
  // Raised after each power upgrade, so too-strong bushes can look again.
  static inline ::Update CheckBush;

  bool turnOff = false;
  std::array<platform::Ref<platform::Slider>, 3> Sliders;
  std::array<platform::Ref<platform::LayoutRow>, 3> LayoutGroup;
  std::array<platform::Ref<platform::Text>, 3> AssetNeed;
  platform::Ref<platform::GameObject> Dissabled;
  std::array<platform::Ref<platform::GameObject>, 3> Updates;
  std::array<platform::Ref<platform::GameObject>, 3> UpdateFree;
  int totalupdate = 0;

  void TurnOn();
  void TurnOff();
  void Asset();
  void CheckUpdate();
  void CheckSlider(int value);

  void Power();
  void Range();
  void GarbageCapacity();
  void PowerFree();
  void RangeFree();
  void GarbageCapacityFree();
  void PowerUp();
  void RangeUp();
  void GarbageCapacityUp();

  // The price a label shows, as the buy operations read it back.
  int Price(int index) const;

  void Start() override;

private:
  void ApplyUpgrade(int index);
  void MoveTo(const platform::Vec3& position);

  platform::Subscription paidIn_;
};
