#include "game/scenes/steps/chain_drag.h"

namespace whisk {

// The finger leads the tool's position, not its tip, so the goal is shifted by the distance
// between them: with the tip's centre 60 to the left of the position, the target lies 60 to the
// right of the goal.
Rect ChainDrag::target() const {
  const Rect area = goal();
  const Vec2 fromTip = tip ? tool.position - workingPart().centre() : Vec2{};
  return {area.x + fromTip.x, area.y + fromTip.y, area.width, area.height};
}

Rect ChainDrag::workingPart() const {
  const Rect whole = tool.bounds();
  return tip ? Rect{whole.x + tip->x, whole.y + tip->y, tip->width, tip->height} : whole;
}

void ChainDrag::begin(Node&, Vec2 point) {
  // It may still be sliding in or bouncing.
  tool.stopActions();
  tool.scale = tool.restScale;

  TapSound();
  scene.isDragging = true;
  scene.homePosition = tool.rest;
  scene.hideHint();
  tool.position = point;
  tool.z = heldZ;
  if (opensWhenHeld) tool.showHeld();
  taken();
}

void ChainDrag::drag(Vec2 point) {
  tool.position = point;
  if (!onTarget()) return;
  scene.drop();
  use();
}

void ChainDrag::fallBack() {
  scene.TouchOff(0.9f);
  tool.run(squashes ? sequence(jumpHome(), pulse(0.1f, tool.restScale - 0.05f, tool.restScale)) : jumpHome());
}

void ChainDrag::release() {
  fallBack();
  // Later than the 0.5 s jump, so that the tool keeps its held depth and look until it has landed.
  scene.after(0.6f, [this] {
    tool.z = 5;
    tool.showClosed();
    arm();
    returned();
  });
}

Action ChainDrag::poseAt(Vec2 point, Pose pose, float tilt) {
  return together(jumpTo(pose.seconds, point, pose.height), rotateTo(0.5f, tilt));
}

void ChainDrag::putAway(float nextAfter) {
  tool.run(sequence(rotateTo(0.1f, 0), jumpHome()));
  scene.DelayParticle();
  scene.after(0.7f, [this] { tool.leave(); });
  scene.goOnAfter(nextAfter);
}

ChainCarry::ChainCarry(ChainStepScene& owner, Tool& standIn, Tool& from, Rect rectangle)
    : ChainDrag(owner, standIn, rectangle), bowl(from) {
  heldZ = standIn.z;
  standIn.restScale = standIn.scale.x;
  standIn.visible = false;
}

void ChainCarry::begin(Node& handle, Vec2 point) {
  showTakenOut(true);
  // Has to precede ChainDrag::begin(), which copies the rest point into the home position.
  tool.rest = bowl.rest;
  tool.showClosed();
  tool.visible = true;
  ChainDrag::begin(handle, point);
}

void ChainCarry::release() {
  fallBack();
  scene.after(backAfter, [this] {
    tool.visible = false;
    showTakenOut(false);
  });
  scene.after(hintAgainAfter, [this] { hint(); });
  scene.after(std::max(backAfter, hintAgainAfter), [this] { arm(); });
}

}  // namespace whisk
