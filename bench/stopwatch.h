#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/rig.h"

namespace bench {

/// The half second from a scene's set-up on, which takes in the whole of a fade.
struct Change {
  double longestFrame = 0;
  /// What the scene's sprites show at its end. They may show more later; those are not counted in the game's favour.
  std::set<std::string> pictures;
};

/// In seconds. A frame is an update and its drawing, to glFinish.
struct SceneTimes {
  std::vector<double> frames;
  /// The floor, timed in the same moments as the frames, just after some of them, so that both meet the same load.
  std::vector<double> floors;
  /// Only those that follow a drawing, and so find the processor's caches as they would in play.
  std::vector<double> updates;
  /// Of the frames outside the changes, drawn or not.
  double longestFrame = 0;
  std::vector<Change> changes;
};

/// Draws and times the game that is played on a rig. Real play would take half an hour, so only the scene changes are
/// drawn in full, with real time for the decoders; in between, time runs as fast as it can, and a frame is drawn now
/// and then.
class Stopwatch {
 public:
  /// Make it after the `Player`, whose events tell it of each new scene.
  explicit Stopwatch(engine::test::Rig& played);

  /// Lets time pass with every frame drawn, so that all is loaded that would be in play.
  void drawFor(double seconds);

  /// By the scene's name.
  std::map<std::string, SceneTimes> scenes;
  /// While this is off, the game is drawn less often, changes are not waited for, and nothing is noted.
  bool timing = true;
  /// Draws and times a floor frame.
  std::function<double()> timeFloor;

 private:
  void beginFrame();
  void endFrame();
  void noteNewScene();
  void timeChange();
  void timePlay();
  double elapsed() const;

  engine::test::Rig& rig;
  std::size_t eventsBefore = 0;
  double frameStart = 0;
  SceneTimes* scene = nullptr;
  /// Since the scene's set-up.
  int frame = 0;
};

}  // namespace bench
