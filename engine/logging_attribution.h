// LoggingAttribution: an attribution SDK with no service behind it; it only writes to the
// diagnostic log what a real SDK would be doing, and never raises the config's callbacks.
#pragma once

#include "platform/attribution_sdk.h"

namespace platform {

class LoggingAttribution : public platform::AttributionSdk {
public:
  void Start(const platform::AttributionConfig& config) override;

  bool IsStarted() const { return started_; }
  // The config of the start that counted.
  const platform::AttributionConfig& Config() const { return config_; }

private:
  void Write(platform::AttributionLogLevel level, const std::string& line) const;

  bool started_ = false;
  platform::AttributionConfig config_;
};

}  // namespace platform
