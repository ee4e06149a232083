#pragma once

#include "game/scenes/steps/step_scene.h"

namespace whisk {

class TaskGesture;

/// How a step of a `TaskStepScene` begins.
struct TaskStep {
  std::string_view voice;
  /// Runs first: refills a bowl, moves the drop zone.
  std::function<void()> prepare;
  /// The tools that come in from the right.
  Tools enter;
  /// Default: once the tools have come in, or at once if none does.
  std::optional<float> hintAfter;
  /// Where the pointing hand shows the tool, and where it shows the target while the tool is held.
  Vec2 hand;
  float handRotation = 180;
  Vec2 dropHand = board(321, 672);
  /// The tools that go when the step is done. Default: the one that the player has used.
  Tools leave;
};

/// A cooking scene in which one routine begins every step: tools come in, the voice speaks, the hand points, and only
/// then may the tool be taken. Tools are dropped on a hidden `dropZone`.
class TaskStepScene : public StepScene {
 public:
  void setUp() override;

  /// What has been counted in this step: stirs, cups, cuts.
  int stepProgress = 0;
  Sprite* dropZone = nullptr;
  /// The vessel that is being filled, over which the stars burst.
  Sprite* mixingBowl = nullptr;

  const TaskStep& step() const { return steps.at(currentStep - 1); }

  /// Begins the next step, or ends the scene after the last.
  void ToolEntry();
  /// Arms the running step's gesture and shows its hint.
  void HandIndication();
  /// The answer to a pick: a click, and the hand over the target.
  void ToolTapCommon(Vec2 dropHand);

  // The same as parts of a gesture's timeline.
  Action nextStep();
  Action hintAgain();
  /// Stars at the centre of a node, with a praise.
  static Action DelayParticle(Node& node);

 protected:
  using StepScene::StepScene;

  template <class G>
  void addStep(TaskStep step, typename G::Values values) {
    steps.push_back(std::move(step));
    gestures.push_back(std::make_unique<G>(*this, std::move(values)));
  }

  // The furniture of the mixing scenes.
  Sprite& addMixingBowl();
  IngredientBowl& addUpperBowl(std::string_view content);
  IngredientBowl& addLowerBowl(std::string_view content);
  Tool& addStirSpoon();
  static Vec2 upperHand() { return board(713, 709); }
  static Vec2 lowerHand() { return board(713, 484); }
  Vec2 spoonHand() const { return workArea(376, 518); }

  /// Off for a scene with an opening of its own, which then calls `ToolEntry`.
  bool beginsAtOnce = true;
  /// From the end of the last step to the next button.
  float endDelay = 1.0f;

 private:
  TaskGesture& task() const;

  std::vector<TaskStep> steps;
};

/// A gesture of a `TaskStepScene`. Its timeline ends with the scene's `nextStep()` or `hintAgain()`.
class TaskGesture : public Gesture {
 public:
  /// The step has begun and its tools are on their way.
  virtual void enter(float hintAfter);
  /// Shows the player what to touch.
  virtual void hint() = 0;

 protected:
  TaskGesture(TaskStepScene& owner, Node& marked) : Gesture(marked), scene(owner) {}

  /// The little dip with which a tool says "take me".
  static void beckon(Tool& tool);

  TaskStepScene& scene;
};

}  // namespace whisk
