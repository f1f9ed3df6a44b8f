// BootedGame: the real content, started from the boot scene as the game starts, over an
// in-memory store that a test fills first and the simulated ad network.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/content.h"
#include "flow/Loading.h"
#include "tests/support/ad_services.h"
#include "tests/support/harness.h"

namespace testing_support {

class BootedGame {
public:
  static constexpr double kFrame = 1.0 / 60.0;

  // store: what the store holds when the game starts.
  explicit BootedGame(const std::function<void()>& store = {}) {
    const std::string error = content::RegisterContent();
    EXPECT_EQ(error, "");
    if (store) store();
    services.DriveWith(h.world());
    h.LoadScene(content::FirstScene());
  }

  const std::string& sceneName() { return h.scene().name; }

  // Frames until the scene runs (its first frame included), or until `seconds` have passed.
  bool RunUntilScene(const std::string& name, double seconds = 10) {
    const double end = h.world().gameTime() + seconds;
    while (sceneName() != name && h.world().gameTime() < end) h.Frame(kFrame);
    if (sceneName() != name) return false;
    h.Frame(kFrame);
    return true;
  }
  bool RunUntilGameDay() { return RunUntilScene("GameDay"); }

  // What the store holds now, as the `store` of the next game: a restart on the same save.
  std::function<void()> Save() {
    return [values = h.prefs().All()] {
      for (const auto& [key, value] : values) platform::PrefsStore::Backend().Write(key, value);
    };
  }

  AdServices services;
  Harness h;
};

}  // namespace testing_support
