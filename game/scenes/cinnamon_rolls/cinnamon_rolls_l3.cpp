/*
 * Builds the scene where sugar, brown sugar and cinnamon are mixed. Layers, parked tools and steps
 * are made in one go, and the steps then play in the order in which they were added. Both bowls
 * enter with the first step, while the shaker and the spoon stay parked until their own.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Cinnamon_Rolls_L3::addSprites() {
  auto& bowl = addMixingBowl();
  auto& sugar = addLayer(bowl, "cr3_sugar.png", Appears::ByGrowing);
  auto& brownSugar = addLayer(bowl, "cr3_brown_sugar.png", Appears::ByGrowing);
  auto& cinnamon = addLayer(bowl, "cr3_cinnamon.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "cr3_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("c_bowl_sugar.png");
  auto& lowerBowl = addLowerBowl("cr3_bowl_brown_sugar.png");
  auto& shaker = addParked<Shaker>(board(722, 400), 3, Spice{"cinnemon_powder", "p_cinnemon_powder.png"});
  auto& stirSpoon = addStirSpoon();

  addStep<BowlPour>({.voice = "c_add sugar.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = sugar});
  addStep<BowlPour>({.voice = "add brown sugar.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = brownSugar});
  // The shaker is parked at y 400 and not at one of the two bowl places, so its hand gets a point
  // of its own.
  addStep<ShakerPour>({.voice = "c_add cinnamon powder.mp3", .enter = {shaker}, .hand = board(713, 550)},
                      {.shaker = shaker, .fills = cinnamon, .pourPoint = workArea(500, 550), .depths{}});
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "cr3_ani2.png"}, {9, "cr3_ani3.png"}, {14, "cr3_ani4.png"}}});
}

}  // namespace whisk
