// Fuzz target: one content data file replaced by the input. The first byte picks the file;
// the rest is its text. Reading must either refuse the file with a content error or give
// data that the game boots into and plays without a crash, a hang or a sanitizer report.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "content/content.h"
#include "content/readers/content_file.h"
#include "content/readers/embedded_files.h"
#include "engine/memory_prefs.h"
#include "engine/world.h"
#include "platform/joystick.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "saved/SavedKeys.h"
#include "tests/support/ad_services.h"

namespace {

// Past the 4-second loading bar and a second of play on the map.
constexpr int kFrames = 330;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  content::ContentFile::Files files = content::EmbeddedFiles();
  auto chosen = files.begin();
  std::advance(chosen, data[0] % files.size());
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  chosen->second = text;

  platform::Log::Clear();
  platform::MemoryPrefs prefs;
  platform::PrefsStore::Attach(&prefs);
  {
    testing_support::AdServices services;
    platform::World world(platform::WorldSettings{});
    services.DriveWith(world);
    if (content::RegisterContent(files).empty()) {
      // Start on the map whose file (or theme) was replaced, if it was one.
      if (chosen->first.rfind("maps/map", 0) == 0)
        platform::PrefsStore::SetInt(keys::daytotal, std::atoi(chosen->first.c_str() + 8));
      if (chosen->first.rfind("themes/map", 0) == 0)
        platform::PrefsStore::SetInt(keys::daytotal, std::atoi(chosen->first.c_str() + 10));
      world.LoadSceneNow(content::FirstScene());
      world.joystick().SetAxes(1, 0.5f);
      for (int i = 0; i < kFrames; ++i) world.Tick(1.0 / 60.0);
      if (platform::GameObject* player = platform::SceneManager::FindWithTag("Player")) {
        const auto at = player->transform.position();
        if (!std::isfinite(at.x) || !std::isfinite(at.z)) std::abort();
      }
    }
  }
  platform::PrefsStore::Attach(nullptr);
  return 0;
}
