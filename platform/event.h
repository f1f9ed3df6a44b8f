// Event<Args...>: a multicast callback list. Subscribers add handlers and keep the id to
// remove them; the owner invokes all handlers in the order they were added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;  // 0 is never handed out, so it can mean "not subscribed"

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Id Add(Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(handler), false}));
    return lastId_;
  }

  void Remove(Id id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return;
    (*it)->removed = true;
    entries_.erase(it);
  }

  // Runs the handlers present when the call starts. A handler may add or remove handlers:
  // added ones run from the next call on, removed ones that have not run yet are skipped.
  void Invoke(Args... args) {
    const auto snapshot = entries_;  // keeps each handler alive while it runs
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }

  bool HasSubscribers() const { return !entries_.empty(); }

private:
  struct Entry {
    Id id;
    Handler handler;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id lastId_ = 0;
};

}  // namespace platform
