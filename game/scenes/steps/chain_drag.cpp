#include "game/scenes/steps/chain_drag.h"

namespace whisk {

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
  tool.showHeld();
  taken();
}

void ChainDrag::drag(Vec2 point) {
  tool.position = point;
  if (!onTarget()) return;
  scene.drop();
  use();
}

void ChainDrag::release() {
  scene.TouchOff(0.9f);
  tool.run(squashes ? sequence(jumpHome(), pulse(0.1f, tool.restScale - 0.05f, tool.restScale)) : jumpHome());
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

}  // namespace whisk
