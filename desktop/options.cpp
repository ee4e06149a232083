/*
 * Turns the words of the command line into Options in one pass from left to right. --size and
 * --data-dir also take the word after them, and a repeated one overrides its earlier value. An
 * unknown word, a missing value or a bad size throws std::invalid_argument.
 */
#include "desktop/options.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace whisk::desktop {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The number must use up the whole text, so 720x2 is refused. An empty text, or a number too
  // large for an int, leaves side at 0, which the lower limit refuses.
  if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide) return {};
  return static_cast<float>(side);
}

engine::Size parseSize(std::string_view text) {
  // The first x divides the text, so 1280x720 gives 1280 and 720; without one, control falls
  // through to the throw.
  if (const auto cross = text.find('x'); cross != text.npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument("bad size '" + std::string(text) + "': write it like 1280x720, each side from " +
                              std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

}  // namespace

Options parseOptions(const std::vector<std::string_view>& arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string name(*next++);
    // Moves next past the value, so that the loop goes on with the following option. A word that
    // starts with two dashes is not taken as a value: --data-dir --help throws instead of naming a
    // folder.
    const auto value = [&] {
      if (next == arguments.end() || next->empty() || next->starts_with("--")) {
        throw std::invalid_argument(name + " needs a value");
      }
      return *next++;
    };

    if (name == "--size") {
      options.size = parseSize(value());
    } else if (name == "--fullscreen") {
      options.fullscreen = true;
    } else if (name == "--data-dir") {
      options.dataFolder = value();
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else {
      throw std::invalid_argument("unknown option '" + name + "'");
    }
  }
  return options;
}

}  // namespace whisk::desktop
