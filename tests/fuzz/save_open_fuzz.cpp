// Opening a damaged save: the input is the save file, optionally followed by the separator
// "--wal--" and its write-ahead log. Whatever the bytes, opening gives a working store (a file
// that is not a usable save is kept aside and replaced), the store takes a write, and the
// read-only dump either reads the result or says why not; nothing crashes, leaks or hangs.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/sqlite_prefs.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

// In memory where the system offers it: every run syncs files, which a disk makes slow.
struct WorkDir {
  WorkDir() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "fuzz_save_open_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~WorkDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  static const WorkDir work;
  const fs::path dir = work.path / "save";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "progress.db").string();
  constexpr std::string_view kSeparator = "--wal--";
  const std::size_t split = input.find(kSeparator);
  WriteFile(path, input.substr(0, split));
  if (split != std::string_view::npos) WriteFile(path + "-wal", input.substr(split + kSeparator.size()));

  std::vector<std::pair<std::string, platform::PrefsValue>> entries;
  std::string error;
  platform::SqlitePrefs::ReadAll(path, entries, error);
  {
    auto store = platform::SqlitePrefs::Open(path);
    if (!store) std::abort();  // a writable directory always gets a working store
    store->All();
    store->Write("money", std::int32_t{100});
    if (!store->Commit()) std::abort();
  }
  entries.clear();
  if (!platform::SqlitePrefs::ReadAll(path, entries, error)) std::abort();  // the fresh or kept save reads back
  platform::Log::Clear();
  return 0;
}
