// The web store's side in the page: what index.html read from IndexedDB before the start,
// and the commit of each frame's changes in one readwrite transaction.
#include <emscripten.h>

#include <cstdlib>

#include "app/web/web_store.h"
#include "platform/log.h"

namespace app {
namespace {

// Module.sweepdaySave is set by the page: {entries: JSON text, database: IDBDatabase or null}.
EM_JS(char*, PageSaveEntries, (), {
  var save = Module.sweepdaySave;
  var text = save && save.entries ? save.entries : "";
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(int, PageHasDatabase, (), { return Module.sweepdaySave && Module.sweepdaySave.database ? 1 : 0; });

// Strict durability: the transaction completes only once the data is on disk.
EM_JS(int, PageCommit, (const char* changes), {
  var database = Module.sweepdaySave && Module.sweepdaySave.database;
  if (!database) return 0;
  var list = JSON.parse(UTF8ToString(changes));
  try {
    var transaction = database.transaction("prefs", "readwrite", {durability : "strict"});
    var prefs = transaction.objectStore("prefs");
    for (var i = 0; i < list.length; ++i) {
      if (list[i].length == 1)
        prefs.delete(list[i][0]);
      else
        prefs.put([ list[i][1], list[i][2] ], list[i][0]);
    }
    Module.sweepdaySaving = (Module.sweepdaySaving || 0) + 1;
    transaction.oncomplete = function() { Module.sweepdaySaving--; };
    transaction.onabort = function() {
      Module.sweepdaySaving--;
      console.error("Sweep Day: saving failed: " + transaction.error);
    };
    return 1;
  } catch (e) {
    console.error("Sweep Day: saving failed: " + e);
    return 0;
  }
});

}  // namespace

bool WebStore::Commit() {
  if (!hasDatabase_) {
    pending_.clear();
    return true;
  }
  const std::string changes = PendingChanges();
  if (!changes.empty() && PageCommit(changes.c_str()) == 0) return false;
  pending_.clear();
  return true;
}

std::unique_ptr<platform::PrefsBackend> OpenWebStore(std::string& message) {
  char* entries = PageSaveEntries();
  const bool hasDatabase = PageHasDatabase() != 0;
  auto store = std::make_unique<WebStore>(entries, hasDatabase);
  std::free(entries);
  if (!hasDatabase) {
    message = "Progress will not be kept: this browser gives the game no storage, so it plays from memory.";
    platform::Log::Write(message);
  }
  return store;
}

}  // namespace app
