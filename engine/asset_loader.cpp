/*
 * Finishes loads after a set number of frames. Load puts a shared state in flight; OnFrameStart
 * counts it down, looks up the address and runs the waiting callbacks. The lookup happens only at
 * the end, so an asset registered while its load is under way is still found.
 */
#include "engine/asset_loader.h"

#include <cassert>

#include "engine/world.h"
#include "platform/log.h"

namespace platform {
namespace {

std::map<std::string, Template>& Addresses() {
  // Built on first use, so registration also works while other static objects are being set up.
  static std::map<std::string, Template> addresses;
  return addresses;
}

// Result returns a reference, so the empty answer needs an object that outlives the call.
const Template kNoTemplate{};

}  // namespace

AsyncStatus AssetHandle::Status() const {
  assert(state_ && "asset handle was never loaded");
  return state_->status;
}

const std::string& AssetHandle::Address() const {
  assert(state_ && "asset handle was never loaded");
  return state_->address;
}

const Template& AssetHandle::Result() const {
  return state_ && state_->status == AsyncStatus::Succeeded ? state_->result : kNoTemplate;
}

void AssetHandle::Completed(std::function<void(AssetHandle)> callback) {
  assert(state_ && "asset handle was never loaded");
  if (state_->status == AsyncStatus::InProgress) {
    state_->callbacks.push_back(std::move(callback));
    return;
  }
  World::Current().Post([handle = *this, callback = std::move(callback)] { callback(handle); });
}

WaitUntil AssetHandle::operator co_await() const {
  // The condition holds the state itself and does not need the handle to live on. A handle that
  // was never loaded counts as finished here instead of asserting.
  return WaitUntil{[state = state_] { return !state || state->status != AsyncStatus::InProgress; }};
}

void Addressables::Register(const std::string& address, Template source) {
  AssetLoader::Register(address, std::move(source));
}

AssetHandle Addressables::LoadAssetAsync(const std::string& address) { return World::Current().assets().Load(address); }

void Addressables::SetLoadFrames(int frames) { World::Current().assets().SetLoadFrames(frames); }

void AssetLoader::Register(const std::string& address, Template source) { Addresses()[address] = std::move(source); }

AssetHandle AssetLoader::Load(const std::string& address) {
  auto state = std::make_shared<AssetHandle::State>();
  state->address = address;
  state->framesLeft = loadFrames_;
  inFlight_.push_back(state);
  return AssetHandle(state);
}

void AssetLoader::OnFrameStart(float) {
  std::vector<std::shared_ptr<AssetHandle::State>> done;
  std::erase_if(inFlight_, [&](const auto& state) {
    // With the default of 2, the first frame start leaves 1 and the second finishes the load.
    if (--state->framesLeft > 0) return false;
    done.push_back(state);
    return true;
  });
  // Callbacks run only after the list is settled, since one of them may call Load and add to
  // inFlight_.
  for (auto& state : done) {
    auto it = Addresses().find(state->address);
    if (it == Addresses().end()) {
      state->status = AsyncStatus::Failed;
      Log::Write("Asset load failed: nothing at address '" + state->address + "'");
    } else {
      state->status = AsyncStatus::Succeeded;
      state->result = it->second;
    }
    // The status is already final, so a callback that calls Completed again goes through Post and
    // not into this list.
    for (auto& callback : std::exchange(state->callbacks, {})) callback(AssetHandle(state));
  }
}

}  // namespace platform
