/*
 * Builds the cook's tools out of pictures and child nodes, and switches their looks, streams and
 * sounds. Streams are attached at construction, hidden or stopped, so that pouring only has to
 * show or restart them. Parking a tool records the place and scale that later movements return to,
 * and leaving sends it out to the right.
 */
#include "game/scenes/steps/tools.h"

namespace whisk {
namespace {

Tool::Pictures picturesOf(Pourer::Of what) {
  switch (what) {
    case Pourer::Of::Flour:
      return {"flour.png", "flour1.png"};
    case Pourer::Of::BakingPowder:
      return {"baking_powder.png", "baking_powder1.png"};
    case Pourer::Of::Oil:
      return {"oil1.png", "oil2.png", "oil3.png"};
    case Pourer::Of::Water:
      return {"water1.png", "water2.png", "water3.png"};
    case Pourer::Of::Milk:
      // Milk leaves the switch for the return below it, so that the function returns on every path
      // without a default case.
      break;
  }
  return {"milk_1.png", "milk_2.png"};
}

Sprite& addJet(Node& tool, std::string_view file, Vec2 centre) {
  Sprite& jet = addHidden(tool, file, centre);
  jet.rotation = 80;
  return jet;
}

/// Each stream is turned against its tool's tilt, so that it falls straight down.
Node& addStream(Node& tool, Pourer::Of what) {
  switch (what) {
    case Pourer::Of::Flour:
      return addSpray(tool, "pourFlour.plist", {45, 257}, 75);
    case Pourer::Of::BakingPowder:
      return addSpray(tool, "pourFlour.plist", {40, 224}, 75, 0.7f);
    case Pourer::Of::Water:
      return addSpray(tool, "waterjug.plist", {27, 238}, 75);
    case Pourer::Of::Milk:
      return addJet(tool, "milk_ani1.png", {-60, 173});
    case Pourer::Of::Oil:
      break;
  }
  Sprite& oilStream = addJet(tool, "oil_ani1.png", {-26, 278});
  oilStream.run(forever(flipThrough({"oil_ani1.png", "oil_ani2.png"}, 0.2f)));
  return oilStream;
}

}  // namespace

// The base class is built from looks.closed before the member moves looks away; bases come first
// in C++, so this order is certain.
Tool::Tool(Pictures looks) : Sprite(looks.closed), pictures(std::move(looks)) {
  for (const std::string& file : {pictures.held, pictures.working}) {
    if (!file.empty()) preload(*this, file);
  }
}

void Tool::parkFor(Vec2 place, ScreenSide side) {
  position = rest = place;
  // The scale of this moment becomes the rest scale, so a resize before parking is kept.
  restScale = scale.x;
  CommonExitEffect(*this, side);
}

void Tool::resize(float share) { scale = restScale = share * minscale1; }

void Tool::leave() {
  position = leavesFrom.value_or(position);
  CommonExitWithEffect(*this, ScreenSide::Right);
}

void Tool::showIfAny(const std::string& file) {
  if (!file.empty()) setPicture(file);
}

Action putAway(Tools tools) {
  // The action owns the list but not the tools: the list holds references, so the tools must still
  // exist when the action runs.
  return call([tools = std::move(tools)] {
    for (Tool& tool : tools) tool.leave();
  });
}

IngredientBowl::IngredientBowl(std::string file, std::string_view contentFile)
    : Tool(std::move(file)), content(addInside(*this, contentFile)) {}

void IngredientBowl::replace(std::string file, std::string_view contentFile) {
  pictures.closed = std::move(file);
  showClosed();
  content.setPicture(contentFile);
  // Content that has slid out is brought back to the middle and made opaque, so that an emptied
  // bowl looks full again.
  content.position = centre();
  content.opacity = 255;
}

Pourer::Pourer(Of what)
    : Tool(picturesOf(what)),
      pourStream(addStream(*this, what)),
      powder(what == Of::Flour || what == Of::BakingPowder) {}

void Pourer::startPouring() {
  showWorking();
  pourStream.visible = true;
  // Flour, baking powder and water are particle systems, which addSpray left stopped. Oil and milk
  // are plain sprites: the cast gives null, and being visible is enough.
  if (auto* spray = dynamic_cast<Particles*>(&pourStream)) spray->restart();
  loopSound(*this, powder ? "add_powder.mp3" : "pour_milk.mp3");
}

void Pourer::stopPouring() {
  if (auto* spray = dynamic_cast<Particles*>(&pourStream)) {
    spray->stop();
  } else {
    pourStream.visible = false;
  }
  audio().stopEffects();
}

Shaker::Shaker(const Spice& spice, const Nozzle& nozzle)
    : Tool(Pictures{"bottle_1.png", "bottle_2.png"}),
      shakeStream(addSpray(*this, nozzle.file, nozzle.mouth, nozzle.rotation)),
      label(addInside(*this, spice.name + "_1.png")),
      filling(addInside(*this, spice.name + "_2.png", {}, -1)) {
  refill(spice);
}

void Shaker::refill(const Spice& spice) {
  label.setPicture(spice.name + "_1.png");
  filling.setPicture(spice.name + "_2.png");
  if (!spice.grain.empty()) shakeStream.setPicture(spice.grain);
  shakeStream.visible = true;
}

VanillaBottle::VanillaBottle() : Tool(Pictures{"vanilla.png", "vanilla1.png"}) {}

void VanillaBottle::drip(Node& puddle) {
  const auto land = [&puddle] {
    // Each landing adds 50, so five drops take a puddle from 0 to 250. It has to start at 5 or
    // less to stay within 255, and must exist until the last drop lands, 4.4 + 1.0 + 0.2 = 5.6 s
    // after the call.
    audio().play("Water_drop.mp3");
    puddle.opacity += 50;
  };
  for (const float delay : {0.4f, 1.1f, 2.2f, 3.3f, 4.4f}) {
    Sprite& drop = addHidden(*this, "vanilla_drop.png", Vec2{35, 224});
    drop.rotation = 90;
    drop.run(sequence(wait(delay), show(), moveTo(1.0f, {-41, 222}), fadeTo(0.2f, 0), call(land)));
  }
}

Particles& addSpray(Node& parent, std::string_view file, Vec2 point, float rotation, float scale) {
  auto& spray = parent.add<Particles>(file);
  spray.position = point;
  spray.rotation = rotation;
  spray.scale = scale;
  spray.stop();
  return spray;
}

Sprite& addTapHand(Node& parent, Vec2 position, int z) {
  Sprite& hand = addHidden(parent, "Indication_Hand_Anim_1.png", position, z);
  // Only a hand put straight on a layer is scaled here; on another node it takes on its parent's
  // scale.
  if (dynamic_cast<Layer*>(&parent)) hand.scale = minscale1;
  hand.run(forever(flipThrough({"Indication_Hand_Anim_2.png", "Indication_Hand_Anim_1.png"}, 0.2f)));
  return hand;
}

}  // namespace whisk
