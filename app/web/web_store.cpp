#include "app/web/web_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/shown_text.h"
#include "platform/log.h"

namespace app {
namespace {

using Json = nlohmann::json;

std::optional<platform::PrefsValue> FromJson(const std::string& key, const Json& type, const Json& value) {
  // An int beyond 32 bits stops at the nearer limit, as in the desktop's save.
  if (type == "i" && value.is_number_integer()) {
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    const bool unsignedValue = value.is_number_unsigned();
    const bool tooHigh = unsignedValue ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(kHigh)
                                       : value.get<std::int64_t>() > kHigh;
    const bool tooLow = !unsignedValue && value.get<std::int64_t>() < kLow;
    const std::int32_t used = tooHigh ? kHigh : tooLow ? kLow : static_cast<std::int32_t>(value.get<std::int64_t>());
    if (tooHigh || tooLow)
      platform::Log::Write("Saved value " + platform::ShownText(key) + " = " + value.dump() +
                           " is outside the 32-bit range; the game uses " + std::to_string(used));
    return platform::PrefsValue(std::in_place_type<std::int32_t>, used);
  }
  // JSON has no infinities or NaN; they travel as text, as the save dump writes them.
  if (type == "f" && value.is_number())
    return platform::PrefsValue(std::in_place_type<float>, static_cast<float>(value.get<double>()));
  if (type == "f" && value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const float inf = std::numeric_limits<float>::infinity();
    if (text == "inf") return platform::PrefsValue(std::in_place_type<float>, inf);
    if (text == "-inf") return platform::PrefsValue(std::in_place_type<float>, -inf);
    if (text == "nan") return platform::PrefsValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
    return std::nullopt;
  }
  if (type == "s" && value.is_string()) return platform::PrefsValue(value.get<std::string>());
  return std::nullopt;
}

Json EntryJson(const std::string& key, const platform::PrefsValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Json::array({key, "i", *i});
  if (const auto* s = std::get_if<std::string>(&value)) return Json::array({key, "s", *s});
  const float f = std::get<float>(value);
  if (std::isnan(f)) return Json::array({key, "f", "nan"});
  if (std::isinf(f)) return Json::array({key, "f", f > 0 ? "inf" : "-inf"});
  return Json::array({key, "f", f});
}

template <typename Changes>
std::string ChangesJson(const Changes& changes) {
  if (changes.empty()) return {};
  Json list = Json::array();
  for (const auto& [key, value] : changes) list.push_back(value ? EntryJson(key, *value) : Json::array({key}));
  return list.dump();
}

// Later changes of a key replace earlier ones.
template <typename Changes>
void MergeOnto(Changes& earlier, Changes&& later) {
  for (auto& [key, value] : later) earlier.insert_or_assign(key, std::move(value));
  later.clear();
}

}  // namespace

WebStore::WebStore(const std::string& entriesJson, std::unique_ptr<SaveChannel> channel)
    : channel_(std::move(channel)) {
  // Read as a view, the one JSON reader the content also uses: a second would be downloaded too.
  const Json entries = Json::parse(std::string_view(entriesJson), nullptr, false);
  if (!entries.is_array()) {
    if (!entriesJson.empty()) platform::Log::Write("The browser save could not be read; starting afresh");
    return;
  }
  for (const Json& entry : entries) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string()) {
      platform::Log::Write("Skipped a stored entry that is not a key, a type and a value");
      continue;
    }
    const std::string key = entry[0].get<std::string>();
    if (auto value = FromJson(key, entry[1], entry[2]))
      values_.insert_or_assign(key, std::move(*value));
    else
      platform::Log::Write("Skipped the stored value of \"" + key + "\": not a value of its type");
  }
}

std::optional<platform::PrefsValue> WebStore::Read(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void WebStore::Write(const std::string& key, const platform::PrefsValue& value) {
  values_.insert_or_assign(key, value);
  pending_.insert_or_assign(key, value);
}

void WebStore::Delete(const std::string& key) {
  values_.erase(key);
  pending_.insert_or_assign(key, std::nullopt);
}

std::vector<std::pair<std::string, platform::PrefsValue>> WebStore::All() const {
  return {values_.begin(), values_.end()};
}

std::string WebStore::PendingChanges() const { return ChangesJson(pending_); }

bool WebStore::Commit() {
  if (!pending_.empty() && channel_ && !takenOver_) {
    MergeOnto(waiting_, std::move(pending_));
    ++waitingFrames_;
  }
  pending_.clear();
  SendIfIdle();
  return !takenOver_ && failuresInARow_ == 0;
}

void WebStore::SendIfIdle() {
  if (!channel_ || takenOver_ || inFlight_ || retryDue_ || waiting_.empty()) return;
  sending_ = std::move(waiting_);
  sendingFrames_ = waitingFrames_;
  waiting_.clear();
  waitingFrames_ = 0;
  inFlight_ = true;
  if (!channel_->Send(ChangesJson(sending_))) Settled(Outcome::Failed);
}

void WebStore::Settled(Outcome outcome) {
  if (takenOver_) return;
  // The claim may be lost between transactions too.
  if (outcome == Outcome::TakenOver) {
    takenOver_ = true;
    inFlight_ = false;
    sending_.clear();
    waiting_.clear();
    sendingFrames_ = waitingFrames_ = 0;
    platform::Log::Write("The save is in use by another tab now; this one stops");
    return;
  }
  if (!inFlight_) return;
  inFlight_ = false;
  if (outcome == Outcome::Stored) {
    sending_.clear();
    sendingFrames_ = 0;
    if (failuresInARow_ > 0) platform::Log::Write("Progress is saved again");
    if (failuresInARow_ >= kFailuresBeforeNotice) channel_->Notify("");
    failuresInARow_ = 0;
    SendIfIdle();
    return;
  }
  // Failed: the frames that came after go on top of the failed ones, and all wait for a retry.
  MergeOnto(sending_, std::move(waiting_));
  waiting_ = std::move(sending_);
  sending_.clear();
  waitingFrames_ += sendingFrames_;
  sendingFrames_ = 0;
  if (++failuresInARow_ == 1) platform::Log::Write("Saving progress failed; trying again");
  if (failuresInARow_ == kFailuresBeforeNotice) channel_->Notify(kNotSavingNotice);
  retryDue_ = true;
  channel_->RetryLater();
}

void WebStore::Retry() {
  retryDue_ = false;
  SendIfIdle();
}

}  // namespace app
