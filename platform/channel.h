// Channel<Message>: the game's publish/subscribe by message type. A folder publishes a message
// without knowing who listens, so the folders it would otherwise call need not be included.
// Handlers run at once, in the order they subscribed, inside Publish; publishing allocates
// nothing. A subscription ends when its Subscription is destroyed (or reset), so a component
// that keeps one as a member stops listening when it goes.
#pragma once

#include <functional>
#include <utility>

#include "platform/event.h"

namespace platform {

class Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (cancel_) std::exchange(cancel_, {})();
  }

private:
  std::function<void()> cancel_;
};

template <class Message>
class Channel {
public:
  [[nodiscard]] static Subscription Subscribe(std::function<void(const Message&)> handler) {
    const auto id = Listeners().Add(std::move(handler));
    return Subscription([id] { Listeners().Remove(id); });
  }

  static void Publish(const Message& message) { Listeners().Invoke(message); }

private:
  // Never destroyed, so a subscription that outlives the static objects can still end.
  static Event<const Message&>& Listeners() {
    static auto* listeners = new Event<const Message&>();
    return *listeners;
  }
};

}  // namespace platform
