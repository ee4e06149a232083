/*
 * Implements taps, dragged tools and carried pieces. A drag notes its home in the scene, follows
 * the finger and, on meeting the drop zone, lets go and hands over to `use`, which subclasses fill
 * in. A lift before that sends the tool home and ends with `hintAgain`.
 */
#include "game/scenes/steps/task_drag.h"

namespace whisk {

void TaskTap::hint() {
  values.tapHand.position = values.handAt.value_or(values.tapHand.position);
  values.tapHand.visible = true;
  if (values.beckons) beckon(*values.beckons);
}

void TaskTap::begin(Node&, Vec2) {
  values.tapHand.visible = false;
  values.tapped();
}

void TaskDrag::hint() {
  scene.ArrowMove(scene.step().hand, scene.step().handRotation);
  beckon(tool);
}

void TaskDrag::begin(Node&, Vec2) {
  scene.ToolTapCommon(dropHand());
  // Saved before the first move; `release` and many `use` methods bring the tool back here.
  scene.homePosition = tool.position;
  tool.showHeld();
  goTo(depths.held);
}

void TaskDrag::drag(Vec2 point) {
  tool.position = point;
  if (!onTarget()) return;
  // Clears `isDragging` before `use`, so further moves of the finger cannot trigger a second drop.
  scene.drop();
  goTo(depths.dropped);
  use();
}

void TaskDrag::release() {
  goTo(depths.released);
  tool.run(sequence(moveTo(0.5f, scene.homePosition), DelayTask(Job::ClosedPicture), scene.hintAgain()));
}

Action TaskDrag::DelayTask(Job job) {
  if (job == Job::ClosedPicture) return call([this] { tool.showClosed(); });
  // A non-empty list replaces the default, so it must name the tool itself if that is to leave
  // too.
  return putAway(scene.step().leave.empty() ? Tools{tool} : scene.step().leave);
}

Action TaskDrag::leaveAndGoOn(float beforeLeaving, float afterLeaving) {
  return sequence(wait(beforeLeaving), DelayTask(Job::ToolLeaves), wait(afterLeaving), scene.nextStep());
}

void TaskDrop::hint() {
  scene.ArrowMove(scene.step().hand, scene.step().handRotation);
  if (values.beckons) beckon(tool);
}

PieceCarry::PieceCarry(TaskStepScene& owner, std::string carriedPiece, int z, Nodes all)
    : TaskDrag(owner, addProp<Tool>(owner, {}, z, std::move(carriedPiece))), pieces(std::move(all)) {
  tool.visible = false;
}

Nodes PieceCarry::handles() const {
  Nodes left = pieces;
  // An invisible piece is one in hand or already used, and cannot be picked again.
  std::erase_if(left, [](const Node& piece) { return !piece.visible; });
  return left;
}

void PieceCarry::hint() { scene.ArrowMove(scene.step().hand); }

void PieceCarry::begin(Node& handle, Vec2 point) { pickUp(handle, handle.parent()->position, point); }

void PieceCarry::pickUp(Node& piece, Vec2 home, Vec2 point) {
  scene.ToolTapCommon(dropHand());
  scene.homePosition = home;
  pickedPiece = &piece;
  piece.visible = false;
  tool.position = point;
  tool.visible = true;
}

void PieceCarry::release() {
  tool.run(sequence(moveTo(0.5f, scene.homePosition), hide(), call([this] { pickedPiece->visible = true; }),
                    scene.hintAgain()));
}

}  // namespace whisk
