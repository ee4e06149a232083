/*
 * Lays out the bowl, its hidden ingredient layers and the tools, then lists the steps in the order
 * of play. Each step ties a tool to the layer that it fills, and the last one stirs everything
 * into the mixture.
 */
#include "game/scenes/chocolate_bread/chocolate_bread.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Chocolate_Bread_L1::addSprites() {
  auto& bowl = addMixingBowl();
  auto& zucchini = addLayer(bowl, "zb1_zucchini.png", Appears::ByGrowing);
  auto& sugar = addLayer(bowl, "zb1_sugar.png", Appears::ByGrowing);
  auto& firstYolk = addLayer(bowl, "zb1_egg1.png", Appears::ByFading);
  auto& secondYolk = addLayer(bowl, "zb1_egg2.png", Appears::ByFading);
  auto& vanillaInBowl = addLayer(bowl, "zb1_vanilla.png", Appears::ByFading);
  auto& oil = addLayer(bowl, "zb1_oil.png", Appears::ByGrowing, Vec2{159, 243});
  auto& mixture = addLayer(bowl, "zb1_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("zb1_bowl_zucchini.png");
  const Nodes eggs{addLayer(upperBowl, "egg.png", Appears::ByFading, Vec2{73, 136}),
                   addLayer(upperBowl, "egg.png", Appears::ByFading, Vec2{154, 80})};
  // Copies the list because the step calls this after `addSprites` has returned. The copy still
  // refers to the same two sprites.
  const auto showEggs = [eggs] {
    for (Node& egg : eggs) egg.opacity = 255;
  };
  auto& lowerBowl = addLowerBowl("c_bowl_sugar.png");
  auto& vanillaBottle = addParked<VanillaBottle>(board(722, 302), 3);
  auto& oilBottle = addParked<Pourer>(board(691, 395), 3, Pourer::Of::Oil);
  auto& stirSpoon = addStirSpoon();

  // Both bowls enter here, so the sugar step brings in nothing. The egg and vanilla steps share an
  // entrance in the same way.
  addStep<BowlPour>({.voice = "add shredded zucchini.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = zucchini});
  addStep<BowlPour>({.voice = "c_add sugar.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = sugar});
  // The upper bowl comes back, this time with the eggs, which stay transparent until `prepare`
  // shows them.
  addStep<EggCrack>(
      {.voice = "c_add egg.mp3", .prepare = showEggs, .enter = {upperBowl, vanillaBottle}, .hand = upperHand()},
      {.bowl = upperBowl, .eggs = eggs, .yolks = {{firstYolk, workArea(343, 550)}, {secondYolk, workArea(261, 395)}}});
  addStep<VanillaDrip>({.voice = "c_add vanilla.mp3", .hand = lowerHand()},
                       {.bottle = vanillaBottle, .fills = vanillaInBowl, .at = workArea(480, 510)});
  addStep<TiltPour>({.voice = "c_add oil.mp3", .enter = {oilBottle}, .hand = board(685, 600)},
                    {.tool = oilBottle, .fills = oil, .at = workArea(420, 580), .manner = TiltPour::kBottle});
  // The mixture starts as zb1_ani1.png and changes at 7 and at 14. The next scene's bowl starts
  // with the last picture, zb1_ani3.png.
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon, .mixture = mixture, .stages = {{7, "zb1_ani2.png"}, {14, "zb1_ani3.png"}}});
}

}  // namespace whisk
