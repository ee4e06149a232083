/*
 * Checks that settings and pictures on disk are whole, whatever interrupts the writing. The
 * Storage tests take one Settings object or one replaceFile() call through missing, damaged and
 * unwritable files, and compare folder and log afterwards. The last test has two child processes
 * write the same files and kills them at random moments.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/graphics/bitmap.h"
#include "engine/storage/files.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace engine::test {
namespace {

using namespace testing;

class Storage : public Test {
 protected:
  Rig rig;
  ScratchFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
};

TEST_F(Storage, SettingsAreWrittenThroughIntoAFolderMadeOnDemand) {
  const auto nested = folder.path / "new/folder/settings.json";
  Settings first(nested);
  EXPECT_FALSE(first.flag("sound"));
  EXPECT_EQ(first.number("count"), 0);
  first.setFlag("sound", true);
  first.setNumber("count", -7);

  // Reads the file while the first object is still alive, so the values must have been written
  // when they were set.
  const Settings second(nested);
  EXPECT_TRUE(second.flag("sound"));
  EXPECT_EQ(second.number("count"), -7);
  // A flag read as a number counts as absent and gives 0.
  EXPECT_EQ(second.number("sound"), 0);
  EXPECT_THAT(namesIn(nested.parent_path()), ElementsAre("settings.json"));
  EXPECT_THAT(rig.details("log"), IsEmpty());
}

TEST_F(Storage, DamagedSettingsAreSetAside) {
  // The last two are valid JSON with a good "sound", but one value that is text or too large for a
  // 32-bit int. The whole file is refused, so "sound" stays false.
  for (const char* damage : {"", R"({"sound": tr)", "[true]", "\xff\xfe", R"({"sound": true, "z": "text"})",
                             R"({"sound": true, "z": 99999999999})"}) {
    SCOPED_TRACE(damage);
    rig.events.clear();
    std::ofstream(file) << damage;
    Settings settings(file);
    EXPECT_FALSE(settings.flag("sound"));
    // The name is the same in each round, so a copy set aside earlier has to give way.
    EXPECT_EQ(contentsOf(folder.path / "settings.json.damaged"), damage);
    EXPECT_THAT(rig.details("log"), ElementsAre(HasSubstr(file.string())));

    settings.setFlag("sound", true);
    EXPECT_TRUE(Settings(file).flag("sound"));
  }
}

TEST_F(Storage, SettingsThatCannotBeWrittenLastForTheRun) {
  std::ofstream(folder.path / "obstacle") << "a file, which stops even root";
  Settings settings(folder.path / "obstacle/settings.json");
  settings.setNumber("count", 3);
  EXPECT_EQ(settings.number("count"), 3);
  EXPECT_THAT(rig.details("log"), ElementsAre(StartsWith("Cannot write")));
}

TEST_F(Storage, AFailedReplacementKeepsTheOldFileAndLeavesNoLitter) {
  const auto writer = [](bool succeeds) {
    // The text is written even when the writer then reports failure, so there is a temporary file
    // to clear away.
    return [succeeds](const std::filesystem::path& temporary) { return std::ofstream(temporary) << "new" && succeeds; };
  };
  std::ofstream(file) << "old";
  std::filesystem::create_directory(folder.path / "folder");

  EXPECT_FALSE(replaceFile(file, writer(false)));
  // Here the writing succeeds and the last step fails, because a folder has the target's name.
  EXPECT_FALSE(replaceFile(folder.path / "folder", writer(true)));
  EXPECT_EQ(contentsOf(file), "old");
  EXPECT_THAT(namesIn(folder.path), ElementsAre("folder", "settings.json"));
  EXPECT_THAT(rig.details("log"), SizeIs(2));

  EXPECT_TRUE(replaceFile(file, writer(true)));
  EXPECT_EQ(contentsOf(file), "new");
}

/// Another process, which does one thing again and again until it is killed.
class Busy {
 public:
  explicit Busy(const std::function<void(int round)>& work) : process(fork()) {
    // The child gets 0 from fork() and stays in this loop, so it never leaves the constructor. The
    // parent skips it.
    for (int round = 0; process == 0; ++round) work(round);
  }
  ~Busy() {
    // After a failed fork() the number is -1, and kill() would take that as every process it may
    // signal.
    if (process < 0) return;
    kill(process, SIGKILL);
    // Waits until the child is really gone, so that nothing writes while the folder is examined.
    waitpid(process, nullptr, 0);
  }

 private:
  const pid_t process;
};

TEST(KilledWhileWriting, TwoGamesLeaveWholeFilesAndNoGrowingLitter) {
  const ScratchFolder folder;
  const auto picture = folder.path / "picture.jpg";
  const auto stored = folder.path / "settings.json";
  const auto write = [&](int round) {
    Settings settings(stored);
    // Odd and even rounds differ in length and content, so a cut or mixed file matches neither.
    settings.setNumber("count", round % 2 ? 1 : 1'000'000);
    EXPECT_TRUE(writeEncoded(encodeJpeg(Bitmap(round % 2 ? 16 : 200, 100)), picture));
  };
  std::set<std::string> whole;
  for (const int round : {0, 1}) {
    write(round);
    whole.insert({contentsOf(picture), contentsOf(stored)});
  }

  Random dice(1);
  // Goes on until 30 rounds have left a temporary file behind, which shows that the kills did land
  // in the middle of a write.
  for (int caughtWriting = 0, kills = 0; caughtWriting < 30; ++kills) {
    ASSERT_LT(kills, 5000);
    {
      const Busy first(write), second(write);
      std::this_thread::sleep_for(std::chrono::microseconds(dice.below(20'000)));
    }
    ASSERT_TRUE(whole.contains(contentsOf(picture)) && whole.contains(contentsOf(stored)));
    // The two files and at most one leftover for each, however many kills came before.
    ASSERT_THAT(namesIn(folder.path), SizeIs(Le(4u)));
    caughtWriting += namesIn(folder.path).size() > 2;
  }
  // One undisturbed write clears the leftovers too.
  write(0);
  EXPECT_THAT(namesIn(folder.path), ElementsAre("picture.jpg", "settings.json"));
}

}  // namespace
}  // namespace engine::test
