/*
 * Keeps the whole save in a map in memory, so reads never wait for the database, and passes
 * changes on in the background. Write and Delete update that map and note the key in pending_;
 * Commit folds pending_ into waiting_, and SendIfIdle moves waiting_ to sending_ when no
 * transaction is on its way and no retry is due. Settled then drops sending_ or puts it back under
 * the newer changes. Changes thus only move forward, except after a failure.
 */
#include "app/web/web_store.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/state/json_out.h"
#include "app/web/page_json.h"
#include "engine/shown_text.h"
#include "platform/log.h"

namespace app {
namespace {

using content::ContentNode;
using Kind = ContentNode::Kind;

std::optional<platform::PrefsValue> FromNode(const std::string& key, const ContentNode& type,
                                             const ContentNode& value) {
  const auto typeIs = [&](std::string_view name) { return type.kind == Kind::Text && type.text == name; };
  // An int beyond 32 bits stops at the nearer limit, as in the desktop's save.
  if (typeIs("i") && value.kind == Kind::Integer) {
    constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
    const bool tooHigh = value.integer > kHigh;
    const bool tooLow = value.integer < kLow;
    // The cast runs only for a value already in range: 3000000000 becomes 2147483647, while 12
    // stays 12.
    const std::int32_t used = tooHigh ? kHigh : tooLow ? kLow : static_cast<std::int32_t>(value.integer);
    if (tooHigh || tooLow)
      platform::Log::Write("Saved value " + platform::ShownText(key) + " = " + std::to_string(value.integer) +
                           " is outside the 32-bit range; the game uses " + std::to_string(used));
    return platform::PrefsValue(std::in_place_type<std::int32_t>, used);
  }
  // JSON has no infinities or NaN; they travel as text, as the save dump writes them.
  if (typeIs("f") && value.IsNumber())
    return platform::PrefsValue(std::in_place_type<float>, static_cast<float>(value.number));
  if (typeIs("f") && value.kind == Kind::Text) {
    const float inf = std::numeric_limits<float>::infinity();
    if (value.text == "inf") return platform::PrefsValue(std::in_place_type<float>, inf);
    if (value.text == "-inf") return platform::PrefsValue(std::in_place_type<float>, -inf);
    if (value.text == "nan")
      return platform::PrefsValue(std::in_place_type<float>, std::numeric_limits<float>::quiet_NaN());
    // Text other than the three spellings above is refused, so a number stored as text does not
    // load as a float.
    return std::nullopt;
  }
  if (typeIs("s") && value.kind == Kind::Text) return platform::PrefsValue(value.text);
  return std::nullopt;
}

// Adds the three elements to an array the caller has opened and will close. The type letters must
// match those FromNode accepts, or the entry is skipped at the next start.
void WriteEntry(JsonText& out, const std::string& key, const platform::PrefsValue& value) {
  out.String(key);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    out.String("i");
    out.Integer(*i);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    out.String("s");
    out.String(*s);
  } else {
    const float f = std::get<float>(value);
    out.String("f");
    if (std::isnan(f))
      out.String("nan");
    else if (std::isinf(f))
      out.String(f > 0 ? "inf" : "-inf");
    else
      out.Double(f);
  }
}

// A template because the map type is a private alias of WebStore, which a free function cannot
// name but can deduce.
template <typename Changes>
std::string ChangesJson(const Changes& changes) {
  if (changes.empty()) return {};
  // Kept from one frame's changes to the next, with its number forms.
  static JsonText out;
  out.Clear();
  out.BeginArray();
  // Setting "a" to the int 5 and deleting "b" gives [["a","i",5],["b"]].
  for (const auto& [key, value] : changes) {
    out.BeginArray();
    if (value)
      WriteEntry(out, key, *value);
    else
      out.String(key);
    out.EndArray();
  }
  out.EndArray();
  return out.text();
}

// Later changes of a key replace earlier ones.
template <typename Changes>
void MergeOnto(Changes& earlier, Changes&& later) {
  // A deletion counts as a change too: its empty optional replaces an earlier value, and a later
  // value replaces an earlier deletion.
  for (auto& [key, value] : later) earlier.insert_or_assign(key, std::move(value));
  later.clear();
}

}  // namespace

WebStore::WebStore(const std::string& entriesJson, std::unique_ptr<SaveChannel> channel)
    : channel_(std::move(channel)) {
  const std::optional<ContentNode> entries = ReadPageJson(entriesJson);
  if (!entries || entries->kind != Kind::Array) {
    if (!entriesJson.empty()) platform::Log::Write("The browser save could not be read; starting afresh");
    return;
  }
  for (const ContentNode& entry : entries->items) {
    // The size is checked before the first item is looked at, so a short entry is skipped, not
    // read past its end.
    if (entry.kind != Kind::Array || entry.items.size() != 3 || entry.items[0].kind != Kind::Text) {
      platform::Log::Write("Skipped a stored entry that is not a key, a type and a value");
      continue;
    }
    // Loaded values go into values_ only, not pending_, so starting the game sends nothing back.
    // If a key appears twice, the later readable entry wins.
    const std::string& key = entry.items[0].text;
    if (auto value = FromNode(key, entry.items[1], entry.items[2]))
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
  // The key stays in pending_ without a value, even if it was written in the same frame, because
  // the database may still hold an older value to remove.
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
  // Needed when the merge was skipped: without a channel, or after a takeover, the changes live on
  // in values_ alone.
  pending_.clear();
  SendIfIdle();
  // A transaction still on its way counts as good. One failure makes this false until a later one
  // is stored, including a failure to start just now.
  return !takenOver_ && failuresInARow_ == 0;
}

void WebStore::SendIfIdle() {
  if (!channel_ || takenOver_ || inFlight_ || retryDue_ || waiting_.empty()) return;
  sending_ = std::move(waiting_);
  sendingFrames_ = waitingFrames_;
  waiting_.clear();
  waitingFrames_ = 0;
  // Set before Send, because Settled ignores a report while nothing is in flight; the failed start
  // below relies on that and on sending_ being filled.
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
    // Must come before the count is reset, which is what tells whether the notice was shown.
    if (failuresInARow_ >= kFailuresBeforeNotice) channel_->Notify("");
    failuresInARow_ = 0;
    SendIfIdle();
    return;
  }
  // Failed: the frames that came after go on top of the failed ones, and all wait for a retry.
  MergeOnto(sending_, std::move(waiting_));
  // With a = 5 in the failed transaction and a = 7 committed since, the retry carries a = 7; one
  // failed frame and two waiting ones count as three.
  waiting_ = std::move(sending_);
  sending_.clear();
  waitingFrames_ += sendingFrames_;
  sendingFrames_ = 0;
  if (++failuresInARow_ == 1) platform::Log::Write("Saving progress failed; trying again");
  // Equality, not at least, so the notice goes out once per run of failures, on the third.
  if (failuresInARow_ == kFailuresBeforeNotice) channel_->Notify(kNotSavingNotice);
  // Set before asking for the retry, so that a Retry arriving at once would not have its clearing
  // undone. Until then commits only gather in waiting_.
  retryDue_ = true;
  channel_->RetryLater();
}

void WebStore::Retry() {
  retryDue_ = false;
  SendIfIdle();
}

}  // namespace app
