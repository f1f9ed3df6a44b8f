// Timed routines: C++20 coroutines that resume on a later frame or after a wait in
// game seconds. A component starts them with StartCoroutine; they stop for good when
// the component's object is deactivated or destroyed (not when the component is disabled).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Routine {
public:
  struct promise_type {
    // Resume when this says so; empty means "at once".
    std::function<bool()> ready;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  bool ReadyToResume() const { return !handle_.promise().ready || handle_.promise().ready(); }
  void Resume() {
    handle_.promise().ready = nullptr;
    handle_.resume();
  }

private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await NextFrame{}: resume in the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitForSeconds{s}: resume in the first frame whose game time is s seconds later.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: resume in the first routine phase in which it holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const { h.promise().ready = condition; }
  void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped; 0 is "none".
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace platform
