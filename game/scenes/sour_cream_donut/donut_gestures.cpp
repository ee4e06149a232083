#include "game/scenes/sour_cream_donut/donut_gestures.h"

namespace whisk {

Sprite& addSmallDonut(Node& parent, std::string_view file, Vec2 point, int z) {
  Sprite& donut = addInside(parent, file, point, z);
  donut.scale = 0.7f;
  return donut;
}

VanillaDrops::VanillaDrops(ChainStepScene& owner, const Values& given)
    : ChainDrag(owner, given.bottle, given.target), values(given) {
  opensWhenHeld = false;
}

void VanillaDrops::use() {
  const auto drip = [this] {
    tool.showWorking();
    values.bottle.drip(values.fills);
  };
  const auto leave = [this] {
    tool.leave();
    Particle(scene, board(385, 438));
    scene.goOnAfter(1.0f);
  };
  tool.run(sequence(poseAt(scene.workArea(505, 580), values.pose, -90), call(drip), wait(6.0f),
                    together(jumpHome(), rotateTo(0.5f, 0)), call(leave)));
}

Nodes PieceChain::handles() const {
  Nodes left = pieces;
  std::erase_if(left, [this](const Node& piece) { return !waits(piece); });
  return left;
}

void PieceChain::begin(Node& handle, Vec2 point) {
  picked = &handle;
  ChainCarry::begin(handle, point);
}

}  // namespace whisk
