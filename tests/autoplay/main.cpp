/*
 * Plays one dish from the command line and reports by exit code: 0 for no faults, 1 for faults or
 * an exception, 2 for arguments that cannot be read. The arguments become options, from which play
 * sets up the rig, the player and the referee. Faults are gathered as text and printed to the
 * error stream at the end.
 */
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "tests/autoplay/player.h"
#include "tests/autoplay/referee.h"

namespace whisk::test {
namespace {

constexpr std::string_view kUsage =
    "usage: autoplay --dish 1..7 --size WxH [--style careful|clumsy|monkey] [--seed S] [--shots DIR] [--trace FILE]";

struct Options {
  int dish = 0;
  RigOptions rig;
  PlayerOptions player;
  std::filesystem::path trace;
};

bool read(Options& options, std::string_view name, const char* value) {
  static const std::map<std::string_view, Style> kStyles{
      {"careful", Style::Careful}, {"clumsy", Style::Clumsy}, {"monkey", Style::Monkey}};
  char rest = 0;
  // The %c catches trailing text: "3" converts one value and is accepted, "3x" converts two and is
  // refused.
  if (name == "--dish") return std::sscanf(value, "%d%c", &options.dish, &rest) == 1;
  if (name == "--seed") return std::sscanf(value, "%u%c", &options.player.seed, &rest) == 1;
  if (name == "--size") {
    int width = 0;
    int height = 0;
    const bool understood = std::sscanf(value, "%dx%d%c", &width, &height, &rest) == 2;
    options.rig.screen = {static_cast<float>(width), static_cast<float>(height)};
    return understood && width > 0 && height > 0;
  }
  // An unknown style fails this test, matches none of the names below and so ends in false.
  if (name == "--style" && kStyles.contains(value)) {
    options.player.style = kStyles.at(value);
  } else if (name == "--shots") {
    options.player.shots = value;
  } else if (name == "--trace") {
    options.trace = value;
  } else {
    return false;
  }
  return true;
}

std::optional<Options> parse(int count, char** arguments) {
  Options options;
  for (int i = 1; i < count; i += 2) {
    // Arguments are read in pairs. A last name without a value is refused, and a repeated name
    // replaces the earlier value.
    if (i + 1 == count || !read(options, arguments[i], arguments[i + 1])) return std::nullopt;
  }
  // Without --dish the initial 0 is refused here, which makes that option compulsory.
  if (options.dish < 1 || options.dish > kDishCount) return std::nullopt;
  options.rig.seed = options.player.seed;
  return options;
}

bool writeTrace(const GameRig& rig, const std::filesystem::path& file) {
  static const std::set<std::string> kTraced{"scene", "sound", "loop", "host", "touch", "key", "lost"};
  std::ofstream out(file);
  out << std::fixed << std::setprecision(3);
  for (const auto& [time, kind, detail, arguments] : rig.events) {
    if (kTraced.contains(kind)) out << time << ' ' << kind << (detail.empty() ? "" : " ") << detail << '\n';
  }
  // Flushing first lets a write error that was still hidden in the buffer show in good().
  return out.flush().good();
}

/// Plays the dish and returns what went wrong.
std::vector<std::string> play(const Options& options) {
  if (!options.player.shots.empty()) std::filesystem::create_directories(options.player.shots);
  // The launch waits until the player exists, because its constructor wraps the screen factories
  // and would otherwise miss the first scene.
  GameRig rig(options.rig, Launch::Later);
  Player player(rig, options.player);
  const Referee referee(rig);
  std::vector<std::string> faults;
  try {
    rig.launch();
    player.playDish(static_cast<Dish>(options.dish));
    std::cout << "dish " << options.dish << " shared after " << std::lround(rig.now) << " s of play\n";
  } catch (const Stuck& stuck) {
    faults.emplace_back(stuck.what());
  }
  std::ranges::copy(rig.badAssets(), std::back_inserter(faults));
  if (!options.trace.empty() && !writeTrace(rig, options.trace))
    faults.push_back("cannot write " + options.trace.string());
  return faults;
}

}  // namespace
}  // namespace whisk::test

int main(int count, char** arguments) try {
  const auto options = whisk::test::parse(count, arguments);
  if (!options) {
    std::cerr << whisk::test::kUsage << '\n';
    return 2;
  }
  const auto faults = whisk::test::play(*options);
  for (const std::string& fault : faults) std::cerr << "autoplay: " << fault << '\n';
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "autoplay: " << error.what() << '\n';
  return 1;
}
