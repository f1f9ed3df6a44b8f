/*
 * Checks the ads script command from text to effect: the parser turns a line into an AdsCommand or
 * a refusal, and ApplyAdsCommand carries a parsed command over to the simulated network. The first
 * test covers refusals and the parsed count; the parameterised one applies a line and then shows a
 * rewarded video to hear the outcome. The command must be applied before the show, since it
 * decides what that video does.
 */
#include "app/script/ads_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ManagerAds.h"
#include "app/script/script.h"
#include "tests/support/ad_services.h"

namespace {

TEST(AdsCommandTest, BadLinesAreRefusedWithTheReason) {
  // 1001 is one past the limit, and 99999999999 does not fit a 32-bit int; both must give the same
  // range message, so an overflow cannot slip through as some smaller number.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ads", "ads takes watch, close, unavailable or failload N"},
      {"ads skip", "ads takes watch, close, unavailable or failload N"},
      {"ads watch now", "ads takes watch, close, unavailable or failload N"},
      {"ads failload", "ads takes watch, close, unavailable or failload N"},
      {"ads failload -1", "ads failload: N must be a whole number from 0 to 1000, not '-1'"},
      {"ads failload 2.5", "ads failload: N must be a whole number from 0 to 1000, not '2.5'"},
      {"ads failload 1001", "ads failload: N must be a whole number from 0 to 1000, not '1001'"},
      {"ads failload 99999999999", "ads failload: N must be a whole number from 0 to 1000, not '99999999999'"},
  };
  for (const auto& [line, error] : cases) EXPECT_EQ(app::ParseScriptLine(line).error, error) << line;
  const auto parsed = app::ParseScriptLine("ads failload 12");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(std::get<app::AdsCommand>(parsed.command).loads, 12);
}

struct OutcomeCase {
  const char* line;
  std::vector<bool> outcomes;  // what a rewarded callback then hears
};

class AdsCommandOutcomeTest : public testing::TestWithParam<OutcomeCase> {
protected:
  AdsCommandOutcomeTest() {
    services.network.settings.autoComplete = false;  // as in the window: the player decides
    services.DriveWith(h.world());
    testing_support::StartAdService(h);
  }
  testing_support::AdServices services;
  testing_support::Harness h;
};

TEST_P(AdsCommandOutcomeTest, SetsWhatTheNextRewardedVideoDoes) {
  const auto parsed = app::ParseScriptLine(GetParam().line);
  ASSERT_EQ(parsed.error, "");
  app::ApplyAdsCommand(std::get<app::AdsCommand>(parsed.command), services.network);
  std::vector<bool> outcomes;
  ManagerAds::ins->ShowRewarded([&](bool rewarded) { outcomes.push_back(rewarded); });
  h.RunFor(6.0);
  EXPECT_EQ(outcomes, GetParam().outcomes);
}

// The name lambda skips the first four characters, the word ads and its space, so "ads watch"
// becomes "watch"; test names may not contain spaces.
INSTANTIATE_TEST_SUITE_P(Lines, AdsCommandOutcomeTest,
                         testing::Values(OutcomeCase{"ads watch", {true}}, OutcomeCase{"ads close", {false}},
                                         OutcomeCase{"ads unavailable", {}}),
                         [](const auto& info) { return std::string(info.param.line + 4); });

}  // namespace
