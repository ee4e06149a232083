/*
 * Runs a cooking scene as a loop over its steps. ToolEntry raises the step counter and brings in
 * the tools, the gesture's enter waits and then has HandIndication arm it and show its hint. A
 * gesture's timeline leads back through nextStep or hintAgain, until a step number without a
 * gesture finishes the scene.
 */
#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

void TaskStepScene::setUp() {
  dropZone = &addHiddenProp("detectDiff.png", workArea(315, 470));
  StepScene::setUp();
  // Touches go on again in HandIndication, 0.3 s after it has been called.
  TouchStatus(false);
  if (beginsAtOnce) run(nextStep());
  everyFrame([this] { checkSchedule(); });
}

void TaskStepScene::ToolEntry() {
  stepProgress = 0;
  ++currentStep;
  if (!gesture()) {
    after(endDelay, [this] { finish(); });
    return;
  }
  // The voice is copied now, because step() would answer for another step if the counter moved on
  // within the half second.
  after(0.5f, [this, voice = step().voice] { DelayVocal(voice); });
  if (step().prepare) step().prepare();
  for (Tool& tool : step().enter) CommonEntryEffect(tool, ScreenSide::Right, false);
  task().enter(step().hintAfter.value_or(step().enter.empty() ? 0 : 1.2f));
}

void TaskStepScene::HandIndication() {
  after(0.3f, [this] { TouchStatus(true); });
  task().arm();
  task().hint();
}

void TaskStepScene::ToolTapCommon(Vec2 dropHand) {
  TapSound();
  isDragging = true;
  ArrowMove(dropHand, 210);
}

Action TaskStepScene::nextStep() {
  return call([this] { ToolEntry(); });
}

Action TaskStepScene::hintAgain() {
  return call([this] { HandIndication(); });
}

Action TaskStepScene::DelayParticle(Node& node) {
  return call([&node] { Particle(node, node.centre()); });
}

Sprite& TaskStepScene::addMixingBowl() { return *(mixingBowl = &addProp("bowl.png", workArea(324, 380))); }

IngredientBowl& TaskStepScene::addUpperBowl(std::string_view content) {
  auto& bowl = addParked<IngredientBowl>(board(722, 542), 0, "bowl_orange.png", content);
  bowl.leavesFrom = board(722, 562);
  return bowl;
}

IngredientBowl& TaskStepScene::addLowerBowl(std::string_view content) {
  return addParked<IngredientBowl>(board(722, 302), 0, "bowl_purple.png", content);
}

Tool& TaskStepScene::addStirSpoon() { return addParked(board(691, 395), 3, kStirSpoon); }

// The cast is unchecked: there must be a running gesture, and it must derive from TaskGesture.
TaskGesture& TaskStepScene::task() const { return static_cast<TaskGesture&>(*gesture()); }

void TaskGesture::enter(float hintAfter) { scene.run(sequence(wait(hintAfter), scene.hintAgain())); }

void TaskGesture::beckon(Tool& tool) { tool.run(pulse(0.1f, tool.restScale - 0.05f * minscale1, tool.restScale)); }

}  // namespace whisk
