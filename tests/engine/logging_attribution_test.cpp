#include "engine/logging_attribution.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

using platform::AttributionConfig;
using platform::AttributionEnvironment;
using platform::AttributionLogLevel;
using platform::Log;
using platform::LoggingAttribution;

// Twelve characters long, which the expected start message repeats as a count.
constexpr const char* kToken = "q7w8e9r0t1y2";

AttributionConfig GameConfig() {
  AttributionConfig config;
  config.appToken = kToken;
  config.environment = AttributionEnvironment::Production;
  config.logLevel = AttributionLogLevel::Verbose;
  return config;
}

class LoggingAttributionTest : public testing::Test {
protected:
  void SetUp() override { Log::Clear(); }

  static bool LogMentionsToken() {
    for (const auto& line : Log::Lines()) {
      if (line.find(kToken) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(LoggingAttributionTest, StartLogsTheSetUpButNotTheToken) {
  LoggingAttribution sdk;
  sdk.Start(GameConfig());
  EXPECT_TRUE(sdk.IsStarted());
  // Comparing the whole list also proves that starting writes exactly one line.
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"Attribution: started in production environment, log level verbose, "
                                                   "app token given (12 characters)"});
  EXPECT_FALSE(LogMentionsToken());
}

TEST_F(LoggingAttributionTest, SecondStartIsLoggedAndIgnored) {
  LoggingAttribution sdk;
  sdk.Start(GameConfig());
  // The second configuration differs in its environment, so the check below can tell which of the
  // two was kept.
  auto other = GameConfig();
  other.environment = AttributionEnvironment::Sandbox;
  sdk.Start(other);
  EXPECT_EQ(sdk.Config().environment, AttributionEnvironment::Production);
  ASSERT_EQ(Log::Lines().size(), 2u);
  EXPECT_EQ(Log::Lines()[1], "Attribution: already started, start ignored");
}

TEST_F(LoggingAttributionTest, SuppressedLevelWritesNothing) {
  LoggingAttribution sdk;
  auto config = GameConfig();
  config.logLevel = AttributionLogLevel::Suppress;
  sdk.Start(config);
  // The repeated start would normally log that it was ignored; suppression has to cover that line
  // too.
  sdk.Start(config);
  EXPECT_TRUE(Log::Lines().empty());
}

// Nothing detaches the instance by hand, so leaving the inner scope shows that its destructor
// does.
TEST_F(LoggingAttributionTest, IsReachableAsTheCurrentSdkUntilDestroyed) {
  {
    LoggingAttribution attached;
    platform::AttributionSdk::Attach(&attached);
    EXPECT_EQ(&platform::AttributionSdk::Current(), &attached);
  }
  EXPECT_FALSE(platform::AttributionSdk::IsAttached());
}

}  // namespace
