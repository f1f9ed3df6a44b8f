// Bush: one patch of garbage on the map, with the power level it needs, its mass and its
// id on the map; it darkens while too strong and flies into the nozzle when cleaned.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/rendering.h"

class Bush : public platform::Component {
public:
  // The bush that most recently became active.
  static inline platform::Ref<Bush> bushManeger;

  float level = 0;
  int mass = 1;
  std::shared_ptr<const platform::Material> OgMaterial;
  std::shared_ptr<const platform::Material> BlackMaterial;
  platform::Ref<platform::GameObject> bush;
  platform::Ref<platform::MeshRenderer> bushRenderer;
  // The rest of the pile's look, darkened together with bushRenderer.
  std::vector<platform::Ref<platform::MeshRenderer>> pieces;
  float id = 0;

  void CheckBush();
  void CheckCanClean();
  void CleanBush(const platform::Vec3& center, bool canclean);
  void BushOff();

  void Start() override;
  void OnDestroy() override;

private:
  void ShowTooStrong(bool tooStrong);

  platform::Event<>::Id powerSubscription_ = 0;
  std::vector<std::shared_ptr<const platform::Material>> pieceLooks_;
};
