/*
 * Checks how command-line words become options, and how the environment and the user's
 * `user-dirs.dirs` file decide the data and pictures folders.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>

#include <fstream>

#include "desktop/folders.h"
#include "tests/support/environment.h"
#include "tests/support/rig.h"

namespace whisk::desktop {
namespace {

using namespace engine::test;
using namespace testing;

TEST(CommandLine, TakesOptionsInAnyOrder) {
  const Options options = parseOptions({"--data-dir", "my saves", "--fullscreen", "--size", "1080x2400"});
  EXPECT_EQ(options.size, (engine::Size{1080, 2400}));
  EXPECT_EQ(options.dataFolder, "my saves");
  EXPECT_TRUE(options.fullscreen);
  EXPECT_FALSE(options.help || options.version);
}

TEST(CommandLine, NamesWhatIsWrong) {
  const auto refused = [](std::vector<std::string_view> arguments, const std::string& culprit) {
    EXPECT_THAT([&] { parseOptions(arguments); }, ThrowsMessage<std::invalid_argument>(HasSubstr(culprit)));
  };
  // Each must be refused as a whole, with the text repeated in the message. The last width is too
  // large for a 32-bit number.
  for (const char* size : {"800", "800x", "x600", "0x0", "-800x600", "800x600x2", "800.5x600", "99999999999x600"}) {
    refused({"--size", size}, size);
  }
  refused({"--size"}, "--size needs");
  refused({"--data-dir", ""}, "--data-dir needs");
  // An option's name is not taken as the value of the option before it.
  refused({"--data-dir", "--fullscreen"}, "--data-dir needs");
  refused({"--fullscreen", "yes"}, "yes");
}

TEST(Folders, FollowTheUsersChoicesOrElseTheDefaults) {
  const ScratchFolder home;
  // The configuration folder is the scratch folder itself, so the `user-dirs.dirs` written there
  // below is the one that is read. Until then the default under `HOME` applies.
  const Variable variables[] = {{"HOME", home.path}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", home.path}};
  EXPECT_EQ(dataFolder(), home.path / ".local/share/whisk-and-nibble");
  EXPECT_EQ(picturesFolder(), home.path / "Pictures");

  const Variable data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(dataFolder(), "/data/whisk-and-nibble");
  // The line for music must be passed over, `$HOME` replaced, and the space in the name kept.
  std::ofstream(home.path / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"/music\"\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n";
  EXPECT_EQ(picturesFolder(), home.path / "Mes images");
  // Opening the stream empties the file first, so this replaces the earlier choice.
  std::ofstream(home.path / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/photos\"\n";
  EXPECT_EQ(picturesFolder(), "/photos");
}

}  // namespace
}  // namespace whisk::desktop
