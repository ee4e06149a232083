/*
 * Plays one cooking scene as a queue of steps: addSprites creates the pan and its food layers,
 * then adds the tools and registers the steps in playing order. A bowl or spice step brings its
 * own layer into view, while the two stirs replace several layers with one mixed picture. Layers
 * are shared between steps by reference, which is how the result of the first stir becomes the
 * ingredient of the second.
 */
#include "game/scenes/frittata/frittata.h"

namespace whisk {

void PotatoAndOnionScreen2::addSprites() {
  lightingLocksTouches = true;
  addPan({.picture = "simple_pan.png",
          .position = workArea(210, 390),
          .foodAt = Vec2{312, 239},
          .oilPicture = "po2_oil.png",
          .steamAt = {171, 26},
          .steamScale = 0.6f});
  auto& onion = addFood("po2_onion.png", Appears::ByGrowing);
  auto& potato = addFood("po2_potato.png", Appears::ByGrowing);
  auto& salt = addFood("po2_salt.png", Appears::ByFading);
  auto& pepper = addFood("po2_pepper.png", Appears::ByFading);
  auto& paprika = addFood("po2_paprika.png", Appears::ByFading);
  auto& fryMix = addFood("po2_ani1.png", Appears::ByFading);
  auto& eggMix = addFood("po2_ani3.png", Appears::ByFading);
  auto& egg = addFood("po2_egg_liquid.png", Appears::ByGrowing);
  auto& cooked = addFood("po2_ani5.png", Appears::ByFading);
  auto& cheese = addFood("po2_cheddar_cheese.png", Appears::ByGrowing);

  auto& oilBottle = addTool<Pourer>(Pourer::Of::Oil);
  auto& onionBowl = addTool<IngredientBowl>("bowl_purple.png", "po2_bowl_onion.png");
  addOilAndBowlSteps(oilBottle, "c_add chopped onion.mp3", onionBowl, onion);

  auto& potatoBowl = addTool<IngredientBowl>("bowl_orange.png", "po2_bowl_potato.png");
  auto& saltShaker = addSaltShaker();
  // The shaker enters here, one step before its first use; the call to addSpiceSteps below passes
  // no enter list.
  addBowlStep({.voice = "add chopped potato.mp3", .enter = {potatoBowl, saltShaker}}, potatoBowl, potato);
  addSpiceSteps(saltShaker, {salt, workArea(419, 685)}, {pepper, workArea(499, 640)}, {paprika, workArea(429, 640)});

  auto frying = spatulaStir(fryMix);
  // oilLayer is dereferenced here, so the pan with its oilPicture has to be added before this
  // line.
  frying.ingredients = {*oilLayer, onion, potato, salt, pepper, paprika};
  frying.stages = {{4, "po2_ani1.png"}, {149, "po2_ani2.png"}};
  frying.blended = [this] { stopSizzling(); };
  addStep<StirChain>({.voice = "c_mix it well.mp3", .enter = {frying.tool}}, frying);

  auto& eggBowl = addTool<IngredientBowl>("bowl.png", "po1_ani3.png");
  eggBowl.resize(0.6f);
  addBowlStep({.voice = "add beaten egg.mp3", .enter = {eggBowl}, .bounce = false}, eggBowl, egg);

  auto folding = spatulaStir(eggMix);
  folding.target = workTarget(285, 440, 150, 150);
  folding.ingredients = {fryMix};
  folding.stages = {{4, "po2_ani3.png"}, {149, "po2_ani4.png"}};
  // The egg is not among the ingredients, so it is hidden separately; otherwise it would stay
  // visible with the folded mixture. The reference capture outlives this function because egg
  // names a node, not a local object.
  folding.blended = [&egg] { egg.opacity = 0; };
  addStep<StirChain>({.voice = "c_mix it well and cook it for sometimes.mp3", .enter = {folding.tool}}, folding);

  addLidSteps({.appear = {cooked}});

  auto& cheeseBowl = addTool<IngredientBowl>("bowl_purple.png", "po2_bowl_cheddar_cheese.png");
  addBowlStep({.voice = "c_add cheese.mp3", .enter = {cheeseBowl}}, cheeseBowl, cheese);
  addStoveOff({.hintAfter = 0, .touchesAfter = 0});
}

}  // namespace whisk
