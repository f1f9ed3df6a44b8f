/*
 * Writes the SDK's reports about attribution, events, sessions and deep links to the log, one line
 * per report. Config fills in the token, the settings and the handlers first, and Start then hands
 * the finished set to the current SDK in a single call. The handlers capture nothing, so they do
 * not depend on this component still existing when they run.
 */
#include "ads/AttributionStartup.h"

#include <cctype>

#include "platform/log.h"

namespace {

// What the service sends is outside text: one bounded line, so it cannot forge or flood the log.
std::string OneLine(const std::string& text) {
  constexpr std::size_t kMaxLength = 200;
  // The limit counts bytes: a 250-byte text keeps its first 200, while a shorter or empty one
  // stays whole.
  std::string line = text.substr(0, kMaxLength);
  // The cast matters because a plain char may be negative, which iscntrl does not accept.
  for (char& c : line)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
  return line;
}

std::string Retry(const platform::TrackingResponse& response) {
  return response.willRetry ? ", will retry" : ", will not retry";
}

}  // namespace

void AttributionStartup::Start() { platform::AttributionSdk::Current().Start(Config()); }

platform::AttributionConfig AttributionStartup::Config() const {
  using platform::Log;
  platform::AttributionConfig config;
  config.appToken = appToken;
  config.environment = platform::AttributionEnvironment::Production;
  config.logLevel = platform::AttributionLogLevel::Verbose;
  config.attributionChanged = [](const platform::Attribution& a) {
    Log::Write("Attribution: attribution changed: tracker " + OneLine(a.trackerName) + ", network " +
               OneLine(a.network) + ", campaign " + OneLine(a.campaign));
  };
  config.eventSuccess = [](const platform::TrackingResponse& r) {
    Log::Write("Attribution: event " + OneLine(r.eventToken) + " tracked: " + OneLine(r.message));
  };
  config.eventFailure = [](const platform::TrackingResponse& r) {
    Log::Write("Attribution: event " + OneLine(r.eventToken) + " failed: " + OneLine(r.message) + Retry(r));
  };
  config.sessionSuccess = [](const platform::TrackingResponse& r) {
    Log::Write("Attribution: session tracked: " + OneLine(r.message));
  };
  config.sessionFailure = [](const platform::TrackingResponse& r) {
    Log::Write("Attribution: session failed: " + OneLine(r.message) + Retry(r));
  };
  config.deferredDeepLink = [](const std::string& uri) {
    Log::Write("Attribution: deferred deep link " + OneLine(uri));
  };
  return config;
}
