// TweenRunner: owns the running tweens and advances them once a frame, in the order they were
// made; a tween ends with the object it is linked to.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine_system.h"
#include "engine/tween_state.h"
#include "platform/tween.h"

namespace platform {

class TweenRunner : public EngineSystem {
public:
  // The tween first advances in the next frame phase that begins after this call.
  Tween Add(const std::shared_ptr<TweenState>& tween);
  void KillTweensOf(const GameObject& object);
  void KillAll();

  void OnFrame(float deltaSeconds) override;
  void OnObjectDestroyed(GameObject& object) override;

private:
  // Ended tweens stay here, marked, until the end of the next frame phase, so that callbacks
  // run while the runner walks the list can end or add tweens freely.
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace platform
