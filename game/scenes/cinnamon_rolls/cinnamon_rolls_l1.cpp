/*
 * Builds the scene in which water, sugar and yeast go into a bowl and are stirred. Layers for the
 * contents are laid in the bowl first, then the tools are parked, and last the steps are queued
 * with references to both. The steps play in the order they are added, and the layer a step fills
 * starts out unseen.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Cinnamon_Rolls_L1::addSprites() {
  auto& bowl = addMixingBowl();
  auto& water = addLayer(bowl, "cr1_water.png", Appears::ByGrowing);
  auto& sugar = addLayer(bowl, "cr1_sugar.png", Appears::ByGrowing, Vec2{153, 224});
  auto& yeast = addLayer(bowl, "cr1_yeast.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "cr1_ani1.png", Appears::ByFading);

  auto& sugarBowl = addParked<IngredientBowl>(board(722, 302), 0, "bowl_orange.png", "c_bowl_sugar.png");
  auto& yeastBottle = addParked<Shaker>(board(722, 462), 3, Spice{"yeast", "p_yeast.png"});
  auto& waterJug = addParked<Pourer>(board(742, 542), 3, Pourer::Of::Water);
  auto& stirSpoon = addStirSpoon();

  // The sugar bowl comes in together with the jug, so the sugar step lists nothing to enter and
  // relies on this one having played before it.
  addStep<TiltPour>({.voice = "c_add water.mp3", .enter = {waterJug, sugarBowl}, .hand = upperHand()},
                    {.tool = waterJug,
                     .fills = water,
                     .at = workArea(500, 600),
                     .manner{.tilt = -75, .beforeLeaving = 0.5f, .afterLeaving = 0},
                     .fillsAfter = 0.6f,
                     .fillsIn = 2.3f,
                     .stars = &water});
  addStep<BowlPour>({.voice = "c_add sugar.mp3", .hand = lowerHand()}, {.bowl = sugarBowl, .fills = sugar});
  addStep<ShakerPour>({.voice = "add yeast.mp3", .enter = {yeastBottle}, .hand = board(713, 584)},
                      {.shaker = yeastBottle, .fills = yeast, .pourPoint = workArea(600, 650), .depths{}});
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "cr1_ani2.png"}, {9, "cr1_ani3.png"}, {14, "cr1_ani4.png"}}});
}

}  // namespace whisk
