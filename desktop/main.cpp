/*
 * Turns the command line into a run of the game, or prints the help or the version instead. The
 * options are parsed before the game is started, so a bad one ends the program early, with an exit
 * code of its own.
 */
#include <iostream>
#include <stdexcept>

#include "desktop/activity.h"
#include "desktop/folders.h"
#include "desktop/options.h"
#include "engine/platform/frame_loop.h"
#include "game/app/game_application.h"

namespace whisk::desktop {
namespace {

constexpr const char* kTitle = "Whisk & Nibble";
constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

void play(const Options& options) {
  // Static, so that the pointer given to installHost stays valid after this function returns.
  static Activity activity(picturesFolder());
  engine::installHost(&activity);
  engine::runGame(createApplication(),
                  {.window = {.title = kTitle, .size = options.size, .fullscreen = options.fullscreen},
                   .assetFolder = engine::programFolder() / "assets",
                   .writableFolder = options.dataFolder.value_or(dataFolder())});
}

}  // namespace
}  // namespace whisk::desktop

int main(int argc, char** argv) {
  using namespace whisk::desktop;
  try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
      std::cout << kUsage;
    } else if (options.version) {
      std::cout << kTitle << ' ' << WHISK_VERSION << '\n';
    } else {
      play(options);
    }
  } catch (const std::invalid_argument& error) {
    // This handler has to stand before the one for std::exception, a base class that would catch
    // these errors too and return the other code.
    std::cerr << "whisk: " << error.what() << " (see --help)\n";
    return kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << "whisk: " << error.what() << '\n';
    return kCannotRun;
  }
}
