#pragma once

#include "tests/autoplay/player.h"

namespace whisk::test {

/// Looks at the cooking scene after every frame, and throws `Stuck` when it is in a state that would puzzle a child,
/// even if more play would get it out again.
class Referee {
 public:
  explicit Referee(GameRig& game);
  ~Referee() { rig.afterFrame = nullptr; }

 private:
  void judge(StepScene& scene);
  /// Objects if something has been wrong without a break for longer than so many seconds.
  void forbid(bool wrong, double seconds, const std::string& what);

  GameRig& rig;
  int step = 0;
  std::map<std::string, double> wrongSince;
};

}  // namespace whisk::test
