/*
 * Works out the user's folders from environment variables and the desktop's list of folder names,
 * with a default behind each lookup. It only builds paths and creates nothing.
 */
#include "desktop/folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace whisk::desktop {
namespace {

// Only an absolute path counts: an unset, empty or relative value gives the other folder.
std::filesystem::path folderNamedBy(const char* variable, const std::filesystem::path& otherwise) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : otherwise;
}

std::filesystem::path home() { return folderNamedBy("HOME", "."); }

}  // namespace

std::filesystem::path dataFolder() {
  return folderNamedBy("XDG_DATA_HOME", home() / ".local/share") / "whisk-and-nibble";
}

std::filesystem::path picturesFolder() {
  // The folder's name depends on the user's language. The list gives it as "$HOME/name" or as an absolute path.
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream list(folderNamedBy("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
  // A list that cannot be opened yields no lines, which leads to the default below.
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with(kKey)) continue;
    // From XDG_PICTURES_DIR="$HOME/Bilder" this takes the 12 characters between the quotes, and
    // the next line makes them Bilder under home().
    const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (folder.starts_with(kHome)) return home() / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return home() / "Pictures";
}

}  // namespace whisk::desktop
