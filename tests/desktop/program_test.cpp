#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/frame_loop.h"
#include "tests/support/damage.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace whisk::desktop {
namespace {

using namespace engine::test;
using namespace testing;

/// The built game, run as "$WHISK" from a scratch folder, cut off from the user's display and sound card.
class Program : public Test {
 protected:
  int run(const std::string& command) {
    std::ofstream(folder.path / "script") << "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n" << command;
    const int status = std::system("cd \"$HOME\" && sh script >out 2>errors");
    out = contentsOf(folder.path / "out");
    errors = contentsOf(folder.path / "errors");
    return WEXITSTATUS(status);
  }

  /// Starts the game on an X server of 1600 x 1200, prints its window's title and size, and asks it to close. A game
  /// that has not closed five seconds after being asked, or two minutes after its start, is killed.
  int visit(const std::string& options, const std::string& ready = "[ -e saves/settings.json ]") {
    const Variable condition("READY", ready);
    std::ofstream(folder.path / "visit") << R"(
      timeout -k 5 120 "$WHISK" "$@" &
      window=$(timeout 60 xdotool search --sync --onlyvisible --name Whisk)
      timeout 60 sh -c "until $READY; do sleep 0.1; done"
      xdotool getwindowname "$window" getwindowgeometry "$window"
      kill $!
      wait $!)";
    // The server takes the first free display and names it through the pipe, so tests can run side by side.
    return run(R"(
      mkfifo display
      Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>display 2>/dev/null &
      trap "kill $!; wait $!" EXIT
      read number <display
      DISPLAY=:$number sh visit --data-dir saves )" +
               options);
  }

  ScratchFolder folder;
  std::string out;
  std::string errors;

 private:
  Variable variables[4] = {{"WHISK", engine::programFolder() / "whisk"},
                           {"HOME", folder.path},
                           {"XDG_RUNTIME_DIR", folder.path},
                           {"SDL_AUDIODRIVER", "dummy"}};
};

TEST_F(Program, GivesHelpAndItsVersionWithoutADisplay) {
  EXPECT_EQ(run(R"("$WHISK" --help)"), 0);
  EXPECT_THAT(out, HasSubstr("--data-dir DIR"));
  EXPECT_EQ(run(R"("$WHISK" --version)"), 0);
  EXPECT_THAT(out, MatchesRegex("Whisk & Nibble [0-9.]+\n"));
}

TEST_F(Program, RefusesABadOptionInOneLine) {
  EXPECT_EQ(run(R"("$WHISK" --loud)"), 2);
  EXPECT_EQ(errors, "whisk: unknown option '--loud' (see --help)\n");
  EXPECT_EQ(out, "");
}

TEST_F(Program, SaysInOneLineThatThereIsNoDisplay) {
  for (const std::string setting : {"", "DISPLAY=:9876", "SDL_VIDEODRIVER=x11", "unset XDG_RUNTIME_DIR;"}) {
    EXPECT_EQ(run(setting + R"( timeout 60 "$WHISK")"), 1) << setting;
    EXPECT_THAT(errors, MatchesRegex("whisk: there is no display[^\n]*\n")) << setting;
  }
}

TEST_F(Program, OpensAWideWindowFindsItsAssetsFromAnyFolderAndQuitsCleanly) {
  EXPECT_EQ(visit(""), 0) << errors;
  EXPECT_THAT(out, AllOf(StartsWith("Whisk & Nibble\n"), HasSubstr("1360x765")));
  EXPECT_THAT(errors, Not(HasSubstr("bg.mp3")));
  EXPECT_TRUE(exists(folder.path / "saves/settings.json"));
}

TEST_F(Program, RunsOnDamagedAssetsAndSettings) {
  // It looks for its assets beside itself.
  copy(engine::programFolder() / "whisk", folder.path);
  const Variable program("WHISK", folder.path / "whisk");
  copyDamaged(engine::programFolder() / "assets", folder.path / "assets", Damage::Gutted);
  create_directory(folder.path / "saves");
  std::ofstream(folder.path / "saves/settings.json") << "{\"isSound\": tr";

  EXPECT_EQ(visit("", "grep -q title.png errors"), 0) << errors;
  EXPECT_THAT(errors, AllOf(HasSubstr("settings.json are damaged"), HasSubstr("Cannot load bg.mp3"),
                            HasSubstr("Cannot load title.png")));
}

TEST_F(Program, TakesTheSizeAskedFor) {
  EXPECT_EQ(visit("--size 600x900"), 0) << errors;
  EXPECT_THAT(out, HasSubstr("600x900"));
}

TEST_F(Program, FillsTheDisplayWhenAsked) {
  EXPECT_EQ(visit("--size 600x900 --fullscreen"), 0) << errors;
  EXPECT_THAT(out, HasSubstr("1600x1200"));
}

}  // namespace
}  // namespace whisk::desktop
