#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {

void PitaPizzaScree6::addSprites() {
  auto& pan = addStoveWith("deep_pan.png", workArea(281, 423));
  auto& oilLayer = addLayer(pan, "pp6_oil.png", Appears::ByGrowing);
  auto& tomatoLayer = addLayer(pan, "pp6_tomato.png", Appears::ByGrowing);
  auto& saltLayer = addLayer(pan, "pp6_salt.png", Appears::ByFading);
  auto& pepperLayer = addLayer(pan, "pp6_pepper.png", Appears::ByFading);
  auto& vegetableLayer = addLayer(pan, "pp6_bake_vegetables.png", Appears::ByGrowing);
  for (Node* layer : {&oilLayer, &tomatoLayer, &saltLayer, &pepperLayer, &vegetableLayer}) EffectMove(*layer);
  addBubbles(oilLayer, 0.4f);
  // The steam belongs to the pan: on the oil it would lie under the food, and be turned upside down by the stirring.
  addSteam(pan, pan.centre() - oilLayer.centre() + Vec2{148, 85}, 0.6f);

  auto& oil = addTool<Pourer>(Pourer::Of::Oil);
  auto& tomato = addTool<IngredientBowl>("bowl_purple.png", "pp6_bowl_tomato.png");
  auto& salt = addSaltShaker();
  auto& pepper = addPepperShaker();
  auto& vegetables = addTool<IngredientBowl>("bowl_orange.png", "pp6_bowl_bake_vegetables.png");
  auto& spatula = addTool(kSpatula);

  const Rect overPan = workTarget(383, 383, 150, 150);
  addStep<PourChain>(
      {.voice = "c_add oil.mp3", .enter = {oil, tomato}, .hintAfter = 1.2f, .touchesAfter = std::nullopt},
      {.tool = oil,
       .fills = oilLayer,
       .target = workTarget(285, 428, 100, 100),
       .at = workArea(430, 609),
       .poured = [this] { startSizzling(); }});
  addStep<BowlChain>({.voice = "c_add chopped tomato.mp3", .touchesAfter = 1.4f},
                     {.bowl = tomato, .fills = tomatoLayer, .target = overPan, .pose = kGlide});
  addStep<ShakerChain>({.voice = "c_add salt.mp3", .enter = {salt, pepper}},
                       {.shaker = salt, .fills = saltLayer, .target = overPan, .at = workArea(409, 650)});
  addStep<ShakerChain>({.voice = "c_add pepper.mp3"},
                       {.shaker = pepper, .fills = pepperLayer, .target = overPan, .at = workArea(459, 630)});
  addStep<BowlChain>({.voice = "c_add baked vegetables_.mp3", .enter = {vegetables}},
                     {.bowl = vegetables, .fills = vegetableLayer, .target = overPan, .pose = kHop});
  addStep<StirChain>({.voice = "c_mix it well.mp3", .enter = {spatula}},
                     {.tool = spatula,
                      .mixture = vegetableLayer,
                      .ingredients = {tomatoLayer, oilLayer, saltLayer, pepperLayer},
                      .stages = {{4, "pp6_ani1.png"}, {149, "pp6_ani2.png"}, {249, "pp6_ani3.png"}},
                      .target = workTarget(417, 576, 250, 250),
                      .reach = spatulaReach(),
                      .rebob = true,
                      .nextAfter = 1.5f});
  addStoveOff({.hintAfter = 0});
}

}  // namespace whisk
