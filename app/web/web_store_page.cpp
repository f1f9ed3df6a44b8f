// The web store's side in the page: what web_store_page.js read from IndexedDB before the
// start, and the channel through which each frame's changes reach it.
#include <emscripten.h>

#include <cstdlib>

#include "app/web/web_store.h"
#include "platform/log.h"

namespace app {
namespace {

// Module.sweepdaySave.opened is what the page's opening found: {entries: JSON text, writable}.
EM_JS(char*, PageSaveEntries, (), {
  var opened = Module.sweepdaySave.opened;
  var text = opened && opened.entries ? opened.entries : "";
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(int, PageSaveWritable, (), {
  var opened = Module.sweepdaySave.opened;
  return opened && opened.writable ? 1 : 0;
});

EM_JS(int, PageSend, (const char* changes), { return Module.sweepdaySave.send(UTF8ToString(changes)) ? 1 : 0; });
EM_JS(void, PageRetryLater, (), { Module.sweepdaySave.retryLater(); });
EM_JS(void, PageNotify, (const char* text), { Module.sweepdayShowMessage(UTF8ToString(text)); });

// The store the page reports to; it owns the channel, so it is gone when the channel is.
WebStore* pageStore = nullptr;

class PageChannel final : public SaveChannel {
public:
  ~PageChannel() override { pageStore = nullptr; }
  bool Send(const std::string& changes) override { return PageSend(changes.c_str()) != 0; }
  void RetryLater() override { PageRetryLater(); }
  void Notify(const std::string& text) override { PageNotify(text.c_str()); }
};

}  // namespace

std::unique_ptr<WebStore> OpenWebStore(std::string& message) {
  char* entries = PageSaveEntries();
  const bool writable = PageSaveWritable() != 0;
  auto store = std::make_unique<WebStore>(entries, writable ? std::make_unique<PageChannel>() : nullptr);
  std::free(entries);
  if (writable) {
    pageStore = store.get();
  } else {
    message = "Progress will not be kept: this browser gives the game no storage, so it plays from memory.";
    platform::Log::Write(message);
  }
  return store;
}

}  // namespace app

extern "C" {

// The page's report on the transaction on its way: 1 stored, 0 failed, 2 another tab holds the save.
EMSCRIPTEN_KEEPALIVE void sweepday_save_settled(int outcome) {
  if (!app::pageStore) return;
  using Outcome = app::WebStore::Outcome;
  app::pageStore->Settled(outcome == 1 ? Outcome::Stored : outcome == 2 ? Outcome::TakenOver : Outcome::Failed);
}

EMSCRIPTEN_KEEPALIVE void sweepday_save_retry() {
  if (app::pageStore) app::pageStore->Retry();
}

// Committed frames whose changes are not yet in IndexedDB.
EMSCRIPTEN_KEEPALIVE int sweepday_saving() { return app::pageStore ? app::pageStore->FramesNotStored() : 0; }
}
