// AttributionStartup: starts the install-attribution SDK once, at its first activation, with
// the app's token, in production and at the most talkative log level. Each of the SDK's
// callbacks only writes a log line.
#pragma once

#include <string>

#include "platform/attribution_sdk.h"
#include "platform/component.h"

class AttributionStartup : public platform::Component {
public:
  std::string appToken;

  void Start() override;

private:
  platform::AttributionConfig Config() const;
};
