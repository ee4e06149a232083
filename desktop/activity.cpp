/*
 * Carries out what the game asks of its host by a method's name: it opens a link, ends the game,
 * or copies the rendered picture into the pictures folder and tells the player how that went.
 * Other names do nothing, as does a check screen value other than the closing one.
 */
#include "desktop/activity.h"

#include "engine/runtime.h"
#include "engine/storage/files.h"

namespace whisk::desktop {
namespace {

// Tries numbers from 1 up and returns the first free name, so with 1 and 2 taken it gives 3. A
// path that cannot be examined counts as free instead of throwing.
std::filesystem::path unusedName(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    auto file = folder / ("Whisk and Nibble " + std::to_string(number) + ".jpg");
    if (!std::filesystem::exists(file, ignored)) return file;
  }
}

}  // namespace

void Activity::call(Method method, const std::vector<std::string>& arguments) {
  const std::string_view name = method.name;
  const std::string argument = arguments.empty() ? "" : arguments.front();
  if (name == "showMoreApps") {
    engine::shell().openUrl(argument);
  } else if (name == "setValueForCheckScreen" && argument == "closeApp1") {
    engine::director().end();
  } else if (name == "ShareImageJNI") {
    sharePicture();
  }
}

void Activity::sharePicture() const {
  const auto copy = unusedName(pictures);
  const bool saved = engine::replaceFile(copy, [](const std::filesystem::path& temporary) {
    std::error_code ignored;
    // Given an error code, copy_file returns false on a failed copy instead of throwing, and that
    // becomes the callback's result.
    return std::filesystem::copy_file(engine::writableFolder() / "RenderedImage.jpg", temporary, ignored);
  });
  if (saved) {
    engine::shell().messageBox("Picture saved", "Your dish is in " + copy.string());
  } else {
    engine::shell().messageBox("Picture not saved", "The picture could not be saved in " + pictures.string());
  }
}

}  // namespace whisk::desktop
