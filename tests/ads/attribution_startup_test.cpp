/*
 * Checks how the AttributionStartup component starts the attribution SDK and what its callbacks
 * write to the log. A capturing SDK takes the place of the service and stores each config it
 * receives. The fixture creates the component and runs two frames; the tests then inspect the
 * stored config or call its callbacks by hand.
 */
#include "ads/AttributionStartup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/support/harness.h"

namespace {

using platform::AttributionConfig;

// Keeps every config it is started with, so a test can raise the callbacks a service would.
class CapturingAttribution : public platform::AttributionSdk {
public:
  CapturingAttribution() { Attach(this); }
  void Start(const AttributionConfig& config) override { starts.push_back(config); }
  std::vector<AttributionConfig> starts;
};

class AttributionStartupTest : public testing::Test {
protected:
  AttributionStartupTest() {
    h.Make("Attribution",
           [](platform::GameObject& object) { object.AddComponent<AttributionStartup>().appToken = "abc123xyz789"; });
    h.Frame(0.1);
    // A second frame gives a repeated start the chance to show up: the tests require exactly one
    // captured config.
    h.Frame(0.1);
  }

  // Declared before h, so it is attached before the component exists and is destroyed after the
  // harness.
  CapturingAttribution sdk;
  testing_support::Harness h;
};

TEST_F(AttributionStartupTest, StartsOnceInProductionAtTheMostTalkativeLevelWithTheToken) {
  ASSERT_EQ(sdk.starts.size(), 1u);
  const AttributionConfig& config = sdk.starts[0];
  EXPECT_EQ(config.appToken, "abc123xyz789");
  EXPECT_EQ(config.environment, platform::AttributionEnvironment::Production);
  EXPECT_EQ(config.logLevel, platform::AttributionLogLevel::Verbose);
}

TEST_F(AttributionStartupTest, EachCallbackWritesOneLogLine) {
  ASSERT_EQ(sdk.starts.size(), 1u);
  const AttributionConfig& config = sdk.starts[0];
  // The last field picks the ending of a failure line: false gives "will not retry", true in the
  // session below gives "will retry".
  const platform::TrackingResponse event{"ok", "2026-01-01", "ev42", false};
  const platform::TrackingResponse session{"offline", "2026-01-01", "", true};
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] {
         config.attributionChanged({"store", "organic", "spring"});
       },
       "Attribution: attribution changed: tracker store, network organic, campaign spring"},
      {[&] { config.eventSuccess(event); }, "Attribution: event ev42 tracked: ok"},
      {[&] { config.eventFailure(event); }, "Attribution: event ev42 failed: ok, will not retry"},
      {[&] { config.sessionSuccess(session); }, "Attribution: session tracked: offline"},
      {[&] { config.sessionFailure(session); }, "Attribution: session failed: offline, will retry"},
      {[&] { config.deferredDeepLink("sweepday://map/3"); }, "Attribution: deferred deep link sweepday://map/3"},
      // What the service sends cannot start a line of its own or flood the log.
      {[&] { config.deferredDeepLink("a\nManagerAds: forged" + std::string(500, 'x')); },
       "Attribution: deferred deep link a ManagerAds: forged" + std::string(200 - 20, 'x')},
  };
  // The last case keeps 200 characters after the prefix: the newline becomes a space, "a
  // ManagerAds: forged" takes 20, and 180 of the 500 x remain.
  for (const auto& [raise, line] : cases) {
    platform::Log::Clear();
    raise();
    EXPECT_EQ(platform::Log::Lines(), std::vector<std::string>{line});
  }
}

}  // namespace
