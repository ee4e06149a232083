/*
 * Judges the cooking scene after a frame, whenever frames run, input is taken and such a scene
 * exists. The judging turns the scene's state into yes-or-no faults, and a timer for each fault's
 * text decides when one has lasted long enough to throw. The timers start afresh when the step
 * changes or frames stop.
 */
#include "tests/autoplay/referee.h"

#include <utility>

#include "game/scenes/steps/chain_gestures.h"

namespace whisk::test {
namespace {

/// The longest that a step takes to bring its tools in and point at them.
constexpr double kEntrance = 3.1;

int handsShown(Node& scene) {
  int count = 0;
  scene.forEach([&](Node& node) {
    const auto* sprite = node.shown() ? dynamic_cast<Sprite*>(&node) : nullptr;
    count += sprite && sprite->picture().starts_with("Indication_Hand");
  });
  return count;
}

/// Only a `ChainDrag` can be taken while it still moves, and it always goes back to its rest point.
bool liesAstray(const Gesture& gesture) {
  const Nodes handles = dynamic_cast<const ChainDrag*>(&gesture) ? gesture.handles() : Nodes{};
  return std::ranges::any_of(handles, [](const Node& handle) {
    const auto* tool = dynamic_cast<const Tool*>(&handle);
    // Being 2 units off is still in place, 2.1 is not. Handles that are no `Tool` are passed over.
    return tool && ((tool->position - tool->rest).length() > 2 || std::abs(tool->scale.x - tool->restScale) > 0.01f);
  });
}

}  // namespace

Referee::Referee(GameRig& game) : rig(game) {
  rig.afterFrame = [this] {
    if (!director().framesRunning) {
      wrongSince.clear();
    } else if (auto* scene = director().takesInput() ? rig.find<StepScene>() : nullptr) {
      judge(*scene);
    } else {
      // From 0 no step counts as skipped, so the next scene may be met at any step.
      step = 0;
    }
  };
}

void Referee::judge(StepScene& scene) {
  const int before = std::exchange(step, scene.currentStep);
  if (step != before) wrongSince.clear();
  // Going from step 2 to 3 passes, from 2 to 4 throws at once; going back passes too.
  forbid(before > 0 && step > before + 1, 0, "a step was skipped");
  const auto holder = scene.holder();
  forbid(scene.isDragging && (!holder || !rig.fingersDown.contains(*holder) || !scene.touchesOn), 0,
         "a tool is held by no finger that is down");

  const Gesture* gesture = scene.gesture();
  const bool waits = gesture && gesture->armed();
  const int hands = handsShown(scene);
  const auto inReach = [](const Node& handle) { return wholeScreen().contains(middleOf(handle)); };
  const auto ofATool = [](const auto& loop) { return loop.second != "oven_work.mp3"; };
  forbid(waits && !scene.touchesOn, kEntrance, "the tool waits, but touches are off");
  // One handle whose middle is on the screen is enough.
  forbid(waits && std::ranges::none_of(gesture->handles(), inReach), kEntrance, "the tool is out of reach");
  forbid(waits && liesAstray(*gesture), kEntrance, "the tool is not in its place");
  forbid(waits && hands == 0 && !dynamic_cast<const StirChain*>(gesture), kEntrance, "no hand shows the tool");
  forbid(!waits && !scene.isDragging && hands > 0, 0.2, "a hand points at nothing to do");
  forbid(hands > 1, 0, "two hands show");
  // Before the first step a missing gesture is no reason to expect silence.
  forbid((waits || (step > 0 && !gesture)) && std::ranges::any_of(rig.loops, ofATool), 0.2, "an idle tool sounds");
}

void Referee::forbid(bool wrong, double seconds, const std::string& what) {
  if (!wrong) {
    // The first sighting's time stays in the map, so a fault seen at 10.0 with a limit of 0.2
    // throws on the first frame from 10.2 on. A single good frame erases it. The text is the key,
    // so two checks must not share one.
    wrongSince.erase(what);
  } else if (rig.now - wrongSince.try_emplace(what, rig.now).first->second >= seconds) {
    const auto scenes = rig.details("scene");
    throw Stuck(what + " in " + (scenes.empty() ? "" : scenes.back()) + " step " + std::to_string(step));
  }
}

}  // namespace whisk::test
