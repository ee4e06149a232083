#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace whisk::desktop {

/// What the command line asks for.
struct Options {
  std::optional<engine::Size> size;
  bool fullscreen = false;
  std::optional<std::filesystem::path> dataFolder;
  bool help = false;
  bool version = false;
};

/// Reads the arguments after the program's name. Throws `std::invalid_argument` with a line for the player.
Options parseOptions(const std::vector<std::string_view>& arguments);

inline constexpr std::string_view kUsage = R"(Usage: whisk [options]

  --size WxH      the size of the window (default: 16:9, fitted to the display)
  --fullscreen    use the whole display
  --data-dir DIR  where the settings are kept (default: your data folder)
  --help          show this text
  --version       show the version

Play with the left mouse button or a finger. Escape goes back.
)";

}  // namespace whisk::desktop
