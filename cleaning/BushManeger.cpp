#include "cleaning/BushManeger.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cleaning/BushMessages.h"
#include "platform/channel.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

void BushManeger::Awake() {
  Maneger = this;
  sumbush = 0;
  totalmassbush = saved::Int(keys::totalmassbush, 0, saved::kIntMax);
  storedCount_ = PrefsStore::GetInt(keys::totalbushhadclean);
  totalbushhadclean = 0;
  stringBuilder = PrefsStore::GetString(keys::bushhadclean);
  GetData();
}

void BushManeger::Start() { StartCoroutine(FollowRecord()); }

void BushManeger::CountRecorded() {
  ++recorded_;
  totalbushhadclean = saved::Add(totalbushhadclean, 1);
}

platform::Routine BushManeger::FollowRecord() {
  co_await platform::NextFrame{};
  saved::ReportCount(keys::totalbushhadclean, storedCount_, recorded_, "bushes", keys::bushhadclean);
  // Met is what the equality tests would have seen on the way up: a threshold of no bush is never met.
  auto met = [this](int percent) { return ShareOfBushes(percent) > 0 && totalbushhadclean >= ShareOfBushes(percent); };
  platform::Channel<BushRequestFollowed>::Publish({0, met(80)});
  platform::Channel<BushRequestFollowed>::Publish({2, met(90)});
}

namespace {

// A whole decimal 32-bit number, optionally signed and surrounded by spaces.
bool ParsePiece(std::string_view piece, int& value) {
  const auto first = piece.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  piece = piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
  // from_chars takes a '-' but no '+'; one sign at most either way.
  if (piece.front() == '+') {
    piece.remove_prefix(1);
    if (piece.empty() || piece.front() == '-') return false;
  }
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  return error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

std::vector<int> BushManeger::ParseRecord(const std::string& record) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= record.size()) {
    const std::size_t slash = std::min(record.find('/', start), record.size());
    int value = 0;
    if (ParsePiece(std::string_view(record).substr(start, slash - start), value)) numbers.push_back(value);
    start = slash + 1;
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// An id twice is one bush, and a negative id is no bush of the map: neither may stand in front
// of the ids behind it, which each starting bush compares with the first one left.
void BushManeger::GetData() {
  if (stringBuilder.empty()) return;
  intNumbers = ParseRecord(stringBuilder);
  std::erase_if(intNumbers, [](int id) { return id < 0; });
  intNumbers.erase(std::unique(intNumbers.begin(), intNumbers.end()), intNumbers.end());
}

void BushManeger::CleanBush(int mass, float id) {
  totalbushhadclean = saved::Add(totalbushhadclean, 1);
  totalmassbush = saved::Add(totalmassbush, mass);
  Check();
  stringBuilder += std::to_string(static_cast<long long>(id)) + "/";
  PrefsStore::SetInt(keys::totalmassbush, totalmassbush);
  PrefsStore::SetInt(keys::totalbushhadclean, totalbushhadclean);
  PrefsStore::SetString(keys::bushhadclean, stringBuilder);
}

// Equality tests: each request fires once, at the clean that reaches its threshold. In a scene
// without the request panel nobody listens.
void BushManeger::Check() {
  if (totalbushhadclean == ShareOfBushes(80)) platform::Channel<BushRequestMet>::Publish({0});
  if (totalbushhadclean == ShareOfBushes(90)) platform::Channel<BushRequestMet>::Publish({2});
}
