#include "game/scenes/sour_cream_donut/donut_gestures.h"

#include <utility>

namespace whisk {

Sprite& addSmallDonut(Node& parent, std::string_view file, Vec2 point, int z) {
  Sprite& donut = addInside(parent, file, point, z);
  donut.scale = 0.7f;
  return donut;
}

void keepClosed(Tool& tool) { tool.pictures.working = std::exchange(tool.pictures.held, {}); }

VanillaDrops::VanillaDrops(ChainStepScene& owner, const Values& given)
    : ChainDrag(owner, given.bottle, given.target), values(given) {
  keepClosed(tool);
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

PieceChain::PieceChain(ChainStepScene& owner, Tool& standIn, Tool& from, Nodes inBowl, Rect rectangle)
    : ChainDrag(owner, standIn, rectangle), bowl(from), pieces(std::move(inBowl)) {
  heldZ = standIn.z;
  standIn.restScale = standIn.scale.x;
  standIn.visible = false;
}

Nodes PieceChain::handles() const {
  Nodes left = pieces;
  std::erase_if(left, [this](const Node& piece) { return !waits(piece); });
  return left;
}

void PieceChain::begin(Node& handle, Vec2 point) {
  picked = &handle;
  picked->visible = false;
  tool.rest = bowl.rest;
  tool.showClosed();
  tool.visible = true;
  ChainDrag::begin(handle, point);
}

void PieceChain::release() {
  const auto putBack = [this] {
    tool.visible = false;
    picked->visible = true;
    arm();
  };
  const Action landing = squashes ? pulse(0.1f, tool.restScale - 0.05f, tool.restScale) : wait(0.1f);
  scene.TouchOff(0.9f);
  tool.run(sequence(jumpHome(), landing, call(putBack)));
  scene.after(0.6f, [this] { hint(); });
}

}  // namespace whisk
