/*
 * Stands in for an attribution service by logging. The first Start stores the config and reports
 * the environment, log level and whether a token was given; later ones only log a warning. Both
 * messages go through Write, which filters them by the stored config's log level.
 */
#include "engine/logging_attribution.h"

#include "platform/log.h"

namespace platform {
namespace {

using platform::AttributionLogLevel;

const char* LevelName(AttributionLogLevel level) {
  switch (level) {
    case AttributionLogLevel::Verbose:
      return "verbose";
    case AttributionLogLevel::Debug:
      return "debug";
    case AttributionLogLevel::Info:
      return "info";
    case AttributionLogLevel::Warn:
      return "warn";
    case AttributionLogLevel::Error:
      return "error";
    case AttributionLogLevel::Assert:
      return "assert";
    case AttributionLogLevel::Suppress:
      return "suppress";
  }
  // Reached only by a value outside the listed levels, such as one cast from an integer.
  return "unknown";
}

// The token identifies the app to the service, so the log only says whether one was given.
std::string TokenNote(const std::string& token) {
  if (token.empty()) return "no app token";
  return "app token given (" + std::to_string(token.size()) + " characters)";
}

}  // namespace

void LoggingAttribution::Start(const platform::AttributionConfig& config) {
  if (started_) {
    Write(AttributionLogLevel::Warn, "Attribution: already started, start ignored");
    return;
  }
  started_ = true;
  // Stored before the first Write, so the start message is already filtered by the new log level.
  config_ = config;
  const bool production = config.environment == platform::AttributionEnvironment::Production;
  Write(AttributionLogLevel::Info, std::string("Attribution: started in ") + (production ? "production" : "sandbox") +
                                       " environment, log level " + LevelName(config.logLevel) + ", " +
                                       TokenNote(config.appToken));
}

void LoggingAttribution::Write(AttributionLogLevel level, const std::string& line) const {
  // Compares the enumerators' order, so they must be declared by rising severity; a line at
  // exactly the configured level is written.
  if (level >= config_.logLevel) platform::Log::Write(line);
}

}  // namespace platform
