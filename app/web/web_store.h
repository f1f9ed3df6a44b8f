// The save in the browser: IndexedDB, read whole into memory before the game starts (by the
// page, which also holds the claim that keeps a second tab out), with the writes of each frame
// sent in one transaction at its end, so a killed browser keeps every frame it committed.
//
// One transaction is on its way at a time. Frames that end meanwhile wait and go together in
// the next one, and a transaction that fails is sent again with the frames that came after it
// merged on top, so the database always holds the save as it was after some whole frame.
//
// Stored values are outside input: one that is not an int, float or string of the right
// shape is skipped with a log line naming its key.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs_store.h"

namespace app {

class WebStore;

// How the store reaches the browser's database: the page in the game, a fake in tests.
class SaveChannel {
public:
  virtual ~SaveChannel() = default;
  // Starts one transaction writing `changes` (as PendingChanges gives them); its outcome comes
  // later through WebStore::Settled. False when no transaction could start.
  virtual bool Send(const std::string& changes) = 0;
  // Calls WebStore::Retry after a short wait.
  virtual void RetryLater() = 0;
  // Shows the player a notice, or takes it away when `text` is empty.
  virtual void Notify(const std::string& text) = 0;
};

class WebStore final : public platform::PrefsBackend {
public:
  enum class Outcome { Stored, Failed, TakenOver };

  // Failed transactions in a row before the player is told that progress is not being kept.
  static constexpr int kFailuresBeforeNotice = 3;
  static constexpr const char* kNotSavingNotice =
      "Progress is not being saved: the browser refuses to store it. The game keeps trying.";

  // The entries as the page read them: a JSON array of [key, type, value] with type "i",
  // "f" or "s". Without a channel every write stays in memory.
  WebStore(const std::string& entriesJson, std::unique_ptr<SaveChannel> channel);

  std::optional<platform::PrefsValue> Read(const std::string& key) const override;
  void Write(const std::string& key, const platform::PrefsValue& value) override;
  void Delete(const std::string& key) override;
  std::vector<std::pair<std::string, platform::PrefsValue>> All() const override;
  // Hands the frame's changes on; false while saving is failing or the save was taken over.
  bool Commit() override;

  // The changes since the last commit as the page's commit takes them: a JSON array of
  // [key, type, value], or [key] for a deletion; empty when nothing is pending.
  std::string PendingChanges() const;

  // How the transaction on its way ended.
  void Settled(Outcome outcome);
  // The wait after a failure is over: the frames still waiting go again.
  void Retry();
  // Committed frames whose changes are not yet stored.
  int FramesNotStored() const { return waitingFrames_ + sendingFrames_; }
  // Another tab holds the save now: nothing more is sent, and this tab must stop playing.
  bool takenOver() const { return takenOver_; }

private:
  using Changes = std::map<std::string, std::optional<platform::PrefsValue>, std::less<>>;

  void SendIfIdle();

  std::map<std::string, platform::PrefsValue, std::less<>> values_;
  // Changed keys since the last commit; no value for a deletion.
  Changes pending_;
  // Committed frames not yet sent, merged in order, and how many.
  Changes waiting_;
  int waitingFrames_ = 0;
  // The frames of the transaction on its way.
  Changes sending_;
  int sendingFrames_ = 0;
  bool inFlight_ = false;
  bool retryDue_ = false;
  int failuresInARow_ = 0;
  bool takenOver_ = false;
  std::unique_ptr<SaveChannel> channel_;
};

// The store the page opened (see web_store_page.js), and in `message` what the player should
// know: empty, or that progress will not be kept.
std::unique_ptr<WebStore> OpenWebStore(std::string& message);

}  // namespace app
