// The save file as the sweepday program treats it: one running copy per save, and a dump that
// only reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/data_dir.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunSweepday;

class SaveFileTest : public e2e::RunDirTest {
protected:
  std::string Save() const { return platform::SaveFilePath(Data()); }
  // Walks the whole test directory, not just the data directory, so a file created beside the save
  // shows up too. It holds paths only; a change of content needs ReadBytes.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) names.insert(entry.path().string());
    return names;
  }
};

// A file that can't be opened yields an empty string, so the case without a save compares empty
// with empty. The stream-buffer iterators keep whitespace bytes that formatted reading would skip.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SaveFileTest, ASecondCopyOnTheSameSaveIsRefusedAndTheFirstPlaysOn) {
  e2e::GameProcess first(Data());
  first.Send("wait 1");
  // The first copy must be up and in its scene before the second starts, or the refusal would
  // depend on which one got to the save first.
  ASSERT_EQ(first.State()["scene"], "GameDay");

  const auto second = RunSweepday("--headless --data-dir " + Data() + " --script " + WriteScript("wait 1\n"), true);
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_NE(second.out.find("sweepday: the save file " + Save() + " is in use by another running copy of the game"),
            std::string::npos)
      << second.out;

  first.Send("wait 1");
  EXPECT_EQ(first.State()["scene"], "GameDay");
  EXPECT_EQ(first.Quit(), 0);
  // The same command now succeeds, which ties the refusal to the running copy rather than to
  // something left on disk.
  EXPECT_EQ(RunSweepday("--headless --data-dir " + Data() + " --script " + WriteScript("wait 1\n")).exitCode, 0);
}

TEST_F(SaveFileTest, PrintSaveChangesNothingItReportsOn) {
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> prepare;
    int exitCode;
    const char* message;
  };
  // The first two cases share exit code 1, so the message is what tells a missing save from a
  // damaged one.
  const std::vector<Case> cases = {
      {"no save", [](const std::string&) {}, 1, "there is no save file at"},
      {"a damaged save",
       [](const std::string& save) {
         // The loop has just removed the data directory, and an ofstream creates no directories.
         fs::create_directories(fs::path(save).parent_path());
         // SQLite files begin with a fixed header text, which a run of 'x' lacks. The temporary
         // stream closes at the end of the statement, so the bytes are on disk before the program
         // reads them.
         std::ofstream(save, std::ios::binary) << std::string(4096, 'x');
       },
       1, "is not a usable save"},
      {"a saved game",
       [this](const std::string&) {
         RunSweepday("--headless --data-dir " + Data() + " --script " + WriteScript("wait 1\n"));
       },
       0, "\"START_LEVEL\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Data());
    c.prepare(Save());
    // Taken after prepare, because a case may itself write the script and the save; from here on
    // only the dump runs.
    const auto before = Listing();
    const std::string bytes = ReadBytes(Save());
    const auto result = RunSweepday("--print-save --data-dir " + Data(), true);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_NE(result.out.find(c.message), std::string::npos) << result.out;
    EXPECT_EQ(Listing(), before) << "files were created or moved";
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary save.
    EXPECT_TRUE(ReadBytes(Save()) == bytes) << "the save was changed";
  }
}

// A directory name may hold terminal codes: every message that names a path shows them
// written out, and none reaches the terminal.
TEST_F(SaveFileTest, PathsInMessagesShowTheirControlCharactersWrittenOut) {
  const std::string name = "\x1b[31mred\x07";
  // The doubled backslashes make this plain text: the ESC byte is expected as the four characters
  // \x1b.
  const std::string shown = "\\x1b[31mred\\x07";
  const auto dump = RunSweepday("--print-save --data-dir '" + Data() + "/" + name + "'", true);
  EXPECT_EQ(dump.exitCode, 1);
  EXPECT_NE(dump.out.find("there is no save file at " + Data() + "/" + shown + "/progress.db"), std::string::npos)
      << dump.out;
  EXPECT_EQ(dump.out.find('\x1b'), std::string::npos) << dump.out;

  // Under a plain file no save directory can be made, so the game plays from memory and says where.
  fs::create_directories(Data());
  std::ofstream(Data() + "/file") << "not a directory";
  const auto play = RunSweepday(
      "--headless --data-dir '" + Data() + "/file/" + name + "' --script " + WriteScript("wait 0.1\n"), true);
  EXPECT_EQ(play.exitCode, 0) << play.out;
  EXPECT_NE(play.out.find("no save file could be opened at " + Data() + "/file/" + shown + "/progress.db"),
            std::string::npos)
      << play.out;
  EXPECT_EQ(play.out.find('\x1b'), std::string::npos) << play.out;
}

}  // namespace
