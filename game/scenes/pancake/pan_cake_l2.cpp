/*
 * Runs seven steps on one mixing bowl: two bags, two bowls and two shakers are emptied into it,
 * and a spoon stirs the result. The tools of a pair enter together in the step of the upper one,
 * and the step after it uses the lower one without an enter list. Layers and tools are made before
 * the steps, because the steps are handed references to them.
 */
#include "game/scenes/pancake/pancake.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Pan_Cake_L2::addSprites() {
  auto& bowl = addMixingBowl();
  auto& flour = addLayer(bowl, "mm2_flour.png", Appears::ByGrowing);
  auto& bakingPowder = addLayer(bowl, "mm2_baking_powder.png", Appears::ByGrowing, Vec2{274, 111});
  auto& sugar = addLayer(bowl, "mm2_sugar.png", Appears::ByGrowing, Vec2{153, 224});
  auto& buttermilkMix = addLayer(bowl, "mm2_buttermilk_mix.png", Appears::ByGrowing);
  auto& salt = addLayer(bowl, "mm2_salt.png", Appears::ByFading);
  auto& bakingSoda = addLayer(bowl, "mm2_baking_soda.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "mm2_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("c_bowl_sugar.png");
  // The content is the last picture of the previous scene's stir, so the mixture looks as the
  // player left it. The bowl shares its place at (722, 302) with the soda shaker, which comes in
  // two steps later.
  auto& lowerBowl = addParked<IngredientBowl>(board(722, 302), 0, "bowl.png", "mm1_ani4.png");
  lowerBowl.resize(0.5f);
  auto& flourBag = addParked<Pourer>(board(722, 542), 3, Pourer::Of::Flour);
  auto& bakingPowderBag = addParked<Pourer>(board(722, 280), 3, Pourer::Of::BakingPowder);
  bakingPowderBag.showHeld();
  auto& saltShaker = addParked<Shaker>(board(722, 562), 3, Spice{"salt", "p_salt.png"});
  // Both shakers use p_salt.png, so mixing up the two would not show in their pictures.
  auto& sodaShaker = addParked<Shaker>(board(722, 302), 3, Spice{"baking_soda", "p_salt.png"});
  auto& stirSpoon = addStirSpoon();

  addStep<TiltPour>({.voice = "c_add flour.mp3", .enter = {flourBag, bakingPowderBag}, .hand = upperHand()},
                    {.tool = flourBag, .fills = flour, .at = workArea(529, 600), .depths{.held = 15, .released = 5}});
  // Only the released depth is given here; the held depth keeps its default.
  addStep<TiltPour>({.voice = "c_add baking powder.mp3", .hand = lowerHand()},
                    {.tool = bakingPowderBag, .fills = bakingPowder, .at = workArea(550, 438), .depths{.released = 5}});
  addStep<BowlPour>({.voice = "c_add sugar.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = sugar});
  addStep<BowlPour>({.voice = "add buttermilk mix.mp3", .hand = lowerHand()},
                    {.bowl = lowerBowl, .fills = buttermilkMix});
  addStep<ShakerPour>({.voice = "c_add salt.mp3", .enter = {saltShaker, sodaShaker}, .hand = upperHand()},
                      {.shaker = saltShaker, .fills = salt, .pourPoint = workArea(560, 680)});
  addStep<ShakerPour>({.voice = "c_add baking soda.mp3", .hand = lowerHand()},
                      {.shaker = sodaShaker, .fills = bakingSoda, .pourPoint = workArea(520, 480)});
  // The last stage, mm2_ani4.png, is also the content of the batter bowl in the next scene, so a
  // different final picture has to be changed there too.
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "mm2_ani2.png"}, {9, "mm2_ani3.png"}, {14, "mm2_ani4.png"}}});
}

}  // namespace whisk
