// AssetLoader: completes the address loads in flight at the start of frames and runs
// their completion callbacks there, on the main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_system.h"
#include "platform/assets.h"

namespace platform {

class AssetLoader : public EngineSystem {
public:
  static void Register(const std::string& address, Template source);
  AssetHandle Load(const std::string& address);
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
  void OnFrameStart(float deltaSeconds) override;
  std::size_t InFlight() const { return inFlight_.size(); }

private:
  std::vector<std::shared_ptr<AssetHandle::State>> inFlight_;
  // The next frame start: never inside the call that asked, and no frame later than that.
  int loadFrames_ = 1;
};

}  // namespace platform
