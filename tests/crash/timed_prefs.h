// TimedPrefs: a store in front of another that adds up the time spent in it, so a benchmark
// can tell the store's share of a frame.
#pragma once

#include <chrono>

#include "platform/prefs_store.h"

namespace tests {

// Read, Write, Delete and Commit are timed around the inner call; All is passed on untimed. The
// inner store is held by reference and must outlive this object.
class TimedPrefs final : public platform::PrefsBackend {
public:
  explicit TimedPrefs(platform::PrefsBackend& inner) : inner_(inner) {}

  std::optional<platform::PrefsValue> Read(const std::string& key) const override {
    const Timer timer(*this);
    return inner_.Read(key);
  }
  void Write(const std::string& key, const platform::PrefsValue& value) override {
    const Timer timer(*this);
    // Counts calls, whether or not the value changes; Commit adds time but no write.
    ++writes_;
    inner_.Write(key, value);
  }
  void Delete(const std::string& key) override {
    const Timer timer(*this);
    ++writes_;
    inner_.Delete(key);
  }
  std::vector<std::pair<std::string, platform::PrefsValue>> All() const override { return inner_.All(); }
  bool Commit() override {
    const Timer timer(*this);
    return inner_.Commit();
  }

  // Called before a frame, this makes writes() and seconds() cover that frame alone.
  void Reset() {
    seconds_ = 0;
    writes_ = 0;
  }
  double seconds() const { return seconds_; }
  int writes() const { return writes_; }

private:
  // Adds its own lifetime to the owner's total, so a local one covers the whole call, even if it
  // throws.
  class Timer {
  public:
    explicit Timer(const TimedPrefs& owner) : owner_(owner), start_(std::chrono::steady_clock::now()) {}
    ~Timer() { owner_.seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

  private:
    const TimedPrefs& owner_;
    std::chrono::steady_clock::time_point start_;
  };

  platform::PrefsBackend& inner_;
  // Mutable because the const Read adds to it through Timer's const reference.
  mutable double seconds_ = 0;
  int writes_ = 0;
};

}  // namespace tests
