// Loading: the boot component. It survives every scene change, fills the loading bar,
// loads the saved map and then the game scene, and owns the map index and the map load.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

class Loading : public platform::Component {
public:
  static inline platform::Ref<Loading> ins;
  // Maps run 0 … kLastMap.
  static constexpr int kLastMap = 9;

  platform::Ref<platform::Image> barloading;
  int Daytotal = 0;
  platform::Ref<platform::GameObject> backGround;
  platform::AssetHandle prefabMap;

  void NextDay();
  void LoadMap();
  void LoadScene(const platform::AssetHandle& handle);
  platform::Routine RunBar();

  void Awake() override;

  static std::string MapAddress(int index) { return "Map" + std::to_string(index); }

private:
  platform::Routine StartUp();
};
