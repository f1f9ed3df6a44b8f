/*
 * Turns the words of an ads command into an AdsCommand and applies one to the simulated network.
 * ParseAdsCommand writes out only on success, when it returns an empty string; otherwise it
 * returns the message. ApplyAdsCommand checks nothing itself, so the range of loads rests on the
 * parser.
 */
#include "app/script/ads_command.h"

#include <charconv>

namespace app {
namespace {

constexpr int kMaxFailedLoads = 1000;
const char* kUsage = "ads takes watch, close, unavailable or failload N";

}  // namespace

std::string ParseAdsCommand(const std::vector<std::string>& words, AdsCommand& out) {
  using Outcome = AdsCommand::Outcome;
  if (words.size() == 2) {
    if (words[1] == "watch")
      out = {Outcome::Watch, 0};
    else if (words[1] == "close")
      out = {Outcome::Close, 0};
    else if (words[1] == "unavailable")
      out = {Outcome::Unavailable, 0};
    else
      return kUsage;
    return "";
  }
  if (words.size() == 3 && words[1] == "failload") {
    const std::string& text = words[2];
    int loads = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), loads);
    // Parsing stops at the first character that is no digit, so end must be the text's end: 12x
    // would otherwise pass as 12. Empty or overflowing text sets error.
    if (error != std::errc() || end != text.data() + text.size() || loads < 0 || loads > kMaxFailedLoads)
      return "ads failload: N must be a whole number from 0 to " + std::to_string(kMaxFailedLoads) + ", not '" + text +
             "'";
    out = {Outcome::FailLoad, loads};
    return "";
  }
  return kUsage;
}

void ApplyAdsCommand(const AdsCommand& command, platform::SimulatedAdNetwork& network) {
  platform::SimulatedAdSettings& settings = network.settings;
  switch (command.outcome) {
    case AdsCommand::Outcome::Watch:
      settings.rewarded.fills = true;
      settings.closeRewardedEarly = false;
      settings.autoComplete = true;
      break;
    case AdsCommand::Outcome::Close:
      settings.rewarded.fills = true;
      settings.closeRewardedEarly = true;
      break;
    case AdsCommand::Outcome::Unavailable:
      settings.rewarded.fills = false;
      network.ExpireRewardedVideo();
      break;
    case AdsCommand::Outcome::FailLoad:
      // Replaces the earlier count instead of adding to it, so failload 0 clears it.
      settings.rewarded.failNextLoads = command.loads;
      break;
  }
}

}  // namespace app
