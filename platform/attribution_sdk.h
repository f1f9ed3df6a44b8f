// AttributionSdk: the install-attribution SDK, started once with the app's token; it reports
// attribution, tracked events and sessions back through the callbacks of its config.
#pragma once

#include <cassert>
#include <functional>
#include <string>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
// From the most to the least talkative; Suppress silences the SDK.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// Where an install came from, as the attribution service sees it.
struct Attribution {
  std::string trackerName;
  std::string network;
  std::string campaign;
};

// The service's answer to one tracked event or session; eventToken is empty for sessions.
struct TrackingResponse {
  std::string message;
  std::string timestamp;
  std::string eventToken;
  bool willRetry = false;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  std::function<void(const Attribution&)> attributionChanged;
  std::function<void(const TrackingResponse&)> eventSuccess;
  std::function<void(const TrackingResponse&)> eventFailure;
  std::function<void(const TrackingResponse&)> sessionSuccess;
  std::function<void(const TrackingResponse&)> sessionFailure;
  std::function<void(const std::string& uri)> deferredDeepLink;
};

class AttributionSdk {
public:
  AttributionSdk() = default;
  AttributionSdk(const AttributionSdk&) = delete;
  AttributionSdk& operator=(const AttributionSdk&) = delete;
  virtual ~AttributionSdk() {
    if (current_ == this) current_ = nullptr;
  }

  // Only the first start counts; later ones are ignored.
  virtual void Start(const AttributionConfig& config) = 0;

  // The SDK in use; attached by the app or a test, not owned here.
  static AttributionSdk& Current() {
    assert(current_ && "no attribution SDK attached");
    return *current_;
  }
  static void Attach(AttributionSdk* sdk) { current_ = sdk; }
  static bool IsAttached() { return current_ != nullptr; }

private:
  static inline AttributionSdk* current_ = nullptr;
};

}  // namespace platform
