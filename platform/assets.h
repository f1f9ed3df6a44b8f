// The asset-by-address loader: asynchronous loads of templates registered by content under
// addresses such as "Map3". A load completes on the main thread in a later frame; its
// completion callbacks run then, and a callback added after completion still runs once
// (at the start of the next frame). An address that nothing is registered under fails.
//
//   AssetHandle map = Addressables::LoadAssetAsync("Map0");
//   co_await map;                      // inside a routine
//   map.Completed([](AssetHandle h) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/scene.h"

namespace platform {

enum class AsyncStatus { InProgress, Succeeded, Failed };

class AssetHandle {
public:
  AssetHandle() = default;
  bool IsValid() const { return static_cast<bool>(state_); }
  AsyncStatus Status() const;
  bool IsDone() const { return Status() != AsyncStatus::InProgress; }
  const std::string& Address() const;
  // The loaded template; empty unless the load succeeded.
  const Template& Result() const;
  void Completed(std::function<void(AssetHandle)> callback);
  WaitUntil operator co_await() const;

  struct State {
    std::string address;
    AsyncStatus status = AsyncStatus::InProgress;
    Template result;
    std::vector<std::function<void(AssetHandle)>> callbacks;
    int framesLeft = 0;
  };
  explicit AssetHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<State> state_;
};

class Addressables {
public:
  static void Register(const std::string& address, Template source);
  static AssetHandle LoadAssetAsync(const std::string& address);
  // How many frame starts a load takes to complete (at least 1); a project setting.
  static void SetLoadFrames(int frames);
};

}  // namespace platform
