/*
 * Builds the pan and its contents and lists the frying steps, which are played in the order in
 * which they are added. `addPan` comes first: it adds the lighting step and sets `pan`, `foodAt`
 * and `oilLayer`, which the other methods use. The layers lie in the pan, while the tools are
 * handed to the steps that bring them in.
 */
#include "game/scenes/steps/frying_scene.h"

namespace whisk {

void FryingScene::addPan(const Pan& values) {
  pan = &addStoveWith(values.picture, values.position);
  // Set before the first `addFood`, which reads it, so the oil and all later food lie at the same
  // point.
  foodAt = values.foodAt;
  oilLayer = &addFood(values.oilPicture, Appears::ByGrowing);
  addBubbles(*oilLayer, 0.2f);
  addSteam(*oilLayer, values.steamAt, values.steamScale);
  EffectMove(*oilLayer);
}

Sprite& FryingScene::addFood(std::string_view file, Appears appears) {
  return addLayer(*pan, file, appears, foodAt, 2);
}

void FryingScene::addOilAndBowlSteps(Pourer& bottle, std::string_view bowlVoice, IngredientBowl& bowl, Node& fills) {
  // The bowl enters here with the bottle, so the arrival of the next step names no tool.
  addStep<PourChain>({.voice = "c_add oil.mp3", .enter = {bottle, bowl}, .hintAfter = 1.2f, .touchesAfter = 0},
                     {.tool = bottle, .fills = *oilLayer, .target = overPan(), .at = workArea(430, 609)});
  addBowlStep({.voice = bowlVoice, .prepare = [this] { startSizzling(); }, .touchesAfter = 1.4f}, bowl, fills);
}

void FryingScene::addBowlStep(const Arrival& arrival, IngredientBowl& bowl, Node& fills) {
  addStep<BowlChain>(arrival, {.bowl = bowl, .fills = fills, .target = overPan(), .nextAfter = 1.7f});
}

void FryingScene::addSpiceSteps(Shaker& saltShaker, const Seasoning& salt, const Seasoning& pepper,
                                const Seasoning& paprika) {
  const auto addShake = [this](const Arrival& arrival, Shaker& shaker, const Seasoning& spice) {
    addStep<ShakerChain>(
        arrival, {.shaker = shaker, .fills = spice.layer, .target = overPan(), .at = spice.at, .opensWhenHeld = true});
  };
  // These two calls stay in this order, as each shaker takes its turn among the scene's tools.
  auto& pepperShaker = addPepperShaker();
  auto& paprikaShaker = addTool<Shaker>(Spice{"paprika", "particle_peprika.png"}, Shaker::kSpiceNozzle);
  addShake({.voice = "c_add salt.mp3"}, saltShaker, salt);
  // Paprika enters together with pepper, hence its own arrival below has only a voice.
  addShake({.voice = "c_add pepper.mp3", .enter = {pepperShaker, paprikaShaker}}, pepperShaker, pepper);
  addShake({.voice = "c_add paprika.mp3"}, paprikaShaker, paprika);
}

StirChain::Values FryingScene::spatulaStir(Sprite& mixture) {
  // Each call takes a tool, so it is made once per stir. The target has the point of `overPan()`
  // but 250 for its 150.
  return {.tool = addTool(kSpatula),
          .mixture = mixture,
          .target = workTarget(285, 440, 250, 250),
          .reach = spatulaReach(),
          .wobbles = oilLayer,
          .rebob = true,
          .nextAfter = 1.5f};
}

void FryingScene::addLidSteps(KitchenClock::Change change) {
  Tool& lid = addTool("pan_lid.png");
  addStep<LidChain>({.enter = {lid}, .bounce = false}, {.lid = lid,
                                                        .target = workTarget(243.231674f, 400.184021f, 150, 150),
                                                        .at = workArea(282, 428),
                                                        .change = std::move(change)});
  addStep<LidOff>({.hintAfter = 0, .touchesAfter = 0}, {.lid = lid, .hintAt = board(393, 421)});
}

}  // namespace whisk
