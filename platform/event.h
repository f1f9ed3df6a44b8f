// Event<Args...>: a multicast callback list. Subscribers add handlers and keep the id to
// remove them; the owner invokes all handlers in the order they were added. Invoking allocates
// nothing, so an event may be raised every frame.
#pragma once

#include <cstddef>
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
    entries_.push_back(std::make_unique<Entry>(Entry{++lastId_, std::move(handler)}));
    return lastId_;
  }

  // A handler removed while the event is being invoked is skipped from then on and let go
  // once the outermost call has finished, so a handler may remove itself.
  void Remove(Id id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->id != id) continue;
      if (invoking_ > 0) {
        entries_[i]->id = 0;
        removedWhileInvoking_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  // Runs the handlers present when the call starts. A handler may add or remove handlers:
  // added ones run from the next call on, removed ones that have not run yet are skipped.
  void Invoke(Args... args) {
    const std::size_t count = entries_.size();
    ++invoking_;
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *entries_[i];  // entries are not moved while the vector grows
      if (entry.id != 0) entry.handler(args...);
    }
    if (--invoking_ == 0 && removedWhileInvoking_) {
      std::erase_if(entries_, [](const auto& e) { return e->id == 0; });
      removedWhileInvoking_ = false;
    }
  }

  bool HasSubscribers() const {
    for (const auto& entry : entries_)
      if (entry->id != 0) return true;
    return false;
  }

private:
  struct Entry {
    Id id;  // 0 once removed
    Handler handler;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  Id lastId_ = 0;
  int invoking_ = 0;
  bool removedWhileInvoking_ = false;
};

}  // namespace platform
