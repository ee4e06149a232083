// Plays all seven dishes twice, on real OpenGL ES and the real mixer, and holds what that costs against yardsticks that
// are measured in the same run. docs/benchmark.md explains the figures.

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

#include "bench/meters.h"
#include "bench/process.h"
#include "bench/stopwatch.h"
#include "desktop/activity.h"
#include "engine/platform/frame_loop.h"
#include "game/app/game_application.h"
#include "tests/autoplay/player.h"

namespace bench {
namespace {

using namespace whisk;
using namespace whisk::test;
using Numbers = std::vector<double>;

constexpr Size kScreen{1920, 1080};
constexpr const char* kStartOnly = "--start-only";

double median(Numbers values) {
  if (values.empty()) throw std::runtime_error("there was nothing to measure");
  std::ranges::sort(values);
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

std::string besideUs(const std::string& name) { return programFolder() / name; }

/// Starts the game as the desktop does on its first run, prints the clock at the title's first frame, and ends.
void startOnly() {
  const engine::test::ScratchFolder folder;
  desktop::Activity activity(folder.path);
  installHost(&activity);
  redirectLog([](std::string_view) {});
  const auto afterFirstFrame = [] {
    glFinish();
    std::printf("%.6f\n", clockSeconds());
    director().end();
  };
  post([=] { post(afterFirstFrame); });
  runGame(createApplication(),
          {.window = {.size = kScreen}, .assetFolder = besideUs("assets"), .writableFolder = folder.path});
}

/// Runs a job of the yardstick's in a window with the game's context attributes.
std::vector<std::string> yardstick(const std::string& job, const ContextAttributes& bits) {
  std::vector<std::string> command{besideUs("bench_yardstick"), job};
  for (const int number : {static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), bits.redBits,
                           bits.greenBits, bits.blueBits, bits.alphaBits, bits.depthBits, bits.stencilBits}) {
    command.push_back(std::to_string(number));
  }
  return command;
}

/// What is measured in fresh processes. It is sampled between the dishes, so that it meets the same weather as they do.
struct FreshRuns {
  Numbers bareStarts;
  Numbers bareMegabytes;
  Numbers titleStarts;

  void sample(const ContextAttributes& bits) {
    double start = clockSeconds();
    const Numbers bare = numbersFrom(yardstick("window", bits));
    bareStarts.push_back(bare.at(0) - start);
    bareMegabytes.push_back(bare.at(1));

    start = clockSeconds();
    titleStarts.push_back(numbersFrom({besideUs("bench"), kStartOnly}).at(0) - start);
  }
};

struct Measurements {
  std::map<std::string, SceneTimes> scenes;
  FreshRuns fresh;
  double megabytesAfterFirstRound = 0;
  double megabytesAfterSecondRound = 0;
  double peak = 0;
};

Measurements play() {
  const ContextAttributes attributes = createApplication().contextAttributes();
  // The floor runs beside the game for the whole run, so that each scene's frames can be held against floor frames of
  // the same moments. It is ready before the game starts.
  Companion floor(yardstick("floor", attributes));
  floor.read(1);
  GameRig rig({.screen = kScreen, .prefetch = true, .context = attributes, .realMixer = true}, Launch::Later);
  Player player(rig);
  Stopwatch stopwatch(rig);
  stopwatch.timeFloor = [&] { return floor.ask("1", 1).at(0); };
  Measurements result;

  const auto playRound = [&] {
    for (int dish = 1; dish <= kDishCount; ++dish) {
      player.playDish(static_cast<Dish>(dish));
      player.goHome();
      if (const auto faults = rig.badAssets(); !faults.empty()) throw std::runtime_error(faults.front());
      rig.events.clear();
      if (stopwatch.timing) result.fresh.sample(attributes);
    }
    player.goHome();
    rig.advance(15);
    stopwatch.drawFor(1);
    return residentMegabytes();
  };
  rig.launch();
  result.megabytesAfterFirstRound = playRound();
  stopwatch.timing = false;
  result.megabytesAfterSecondRound = playRound();
  result.peak = peakMegabytes();
  result.scenes = stopwatch.scenes;
  return result;
}

/// How long each picture of any scene takes to decode, by its name.
std::map<std::string, double> decodingTimes(const std::map<std::string, SceneTimes>& scenes) {
  std::map<std::string, double> times;
  for (const auto& [name, scene] : scenes) {
    for (const Change& change : scene.changes) {
      for (const std::string& picture : change.pictures) times[picture] = 0;
    }
  }
  std::vector<std::string> command{besideUs("bench_yardstick"), "decode"};
  for (const auto& [picture, time] : times) command.push_back(besideUs("assets/" + picture));
  const Numbers seconds = numbersFrom(command);
  for (std::size_t index = 0; auto& [picture, time] : times) time = seconds.at(index++);
  return times;
}

void report(const Measurements& measured) {
  const auto decoding = decodingTimes(measured.scenes);
  Numbers floors;
  for (const auto& [name, scene] : measured.scenes)
    floors.insert(floors.end(), scene.floors.begin(), scene.floors.end());
  Numbers frameRatios;
  Numbers updateRatios;
  Numbers switchRatios;

  std::printf("%-24s %7s %9s %6s %10s %10s %10s %10s\n", "scene", "samples", "frame ms", "ratio", "update ms",
              "longest ms", "switch ms", "decode ms");
  for (const auto& [name, scene] : measured.scenes) {
    Numbers switches;
    Numbers decodes;
    for (const Change& change : scene.changes) {
      double serial = 0;
      for (const std::string& picture : change.pictures) serial += decoding.at(picture);
      switches.push_back(change.longestFrame);
      decodes.push_back(serial);
      switchRatios.push_back(change.longestFrame / serial);
    }
    // Over the floor of the same moments, which the load of the machine changes as much as it does the game.
    const double floor = median(scene.floors);
    frameRatios.push_back(median(scene.frames) / floor);
    updateRatios.push_back(median(scene.updates) / floor);
    std::printf("%-24s %7zu %9.2f %6.2f %10.3f %10.1f %10.1f %10.1f\n", name.c_str(), scene.frames.size(),
                1000 * median(scene.frames), frameRatios.back(), 1000 * median(scene.updates),
                1000 * scene.longestFrame, 1000 * median(switches), 1000 * median(decodes));
  }

  const double bareStart = median(measured.fresh.bareStarts);
  const double titleStart = median(measured.fresh.titleStarts);
  const double bareMegabytes = median(measured.fresh.bareMegabytes);
  std::printf("\nThe floor takes %.2f ms. The bare window takes %.0f ms and %.0f MB; the title, %.0f ms.\n",
              1000 * median(floors), 1000 * bareStart, bareMegabytes, 1000 * titleStart);
  std::printf("The game holds %.0f MB after one round, %.0f MB after two, and %.0f MB at its peak.\n\n",
              measured.megabytesAfterFirstRound, measured.megabytesAfterSecondRound, measured.peak);

  std::printf("frame_ratio_median %.2f\n", median(frameRatios));
  std::printf("frame_ratio_worst %.2f\n", std::ranges::max(frameRatios));
  std::printf("update_ratio %.3f\n", std::ranges::max(updateRatios));
  std::printf("switch_ratio %.2f\n", median(switchRatios));
  std::printf("memory_mb %.0f\n", measured.peak - bareMegabytes);
  std::printf("growth_percent %.1f\n",
              100 * (measured.megabytesAfterSecondRound / measured.megabytesAfterFirstRound - 1));
  std::printf("start_ratio %.2f\n", titleStart / bareStart);
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (count == 1) {
    bench::report(bench::play());
  } else if (count == 2 && arguments[1] == std::string_view(bench::kStartOnly)) {
    bench::startOnly();
  } else {
    std::fputs("usage: bench\n", stderr);
    return 2;
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
