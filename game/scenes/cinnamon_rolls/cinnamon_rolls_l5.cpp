/*
 * Builds the scene where sugar, butter, cream cheese, vanilla and milk are mixed; the glazing
 * scene shows its last stirring picture in the bowl. addSprites() makes layers, tools and steps up
 * front, so the bowl that serves twice is changed in a prepare callback when its second step
 * begins. Tools whose steps follow one another enter in pairs, and the milk jug and the spoon come
 * in alone.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Cinnamon_Rolls_L5::addSprites() {
  auto& bowl = addMixingBowl();
  auto& sugar = addLayer(bowl, "cr6_sugar.png", Appears::ByGrowing);
  auto& butter = addLayer(bowl, "cr6_butter.png", Appears::ByGrowing, Vec2{215, 305});
  auto& creamCheese = addLayer(bowl, "cr6_cream_cheese.png", Appears::ByGrowing, Vec2{136, 182});
  auto& vanilla = addLayer(bowl, "cr6_vanilla.png", Appears::ByFading);
  auto& milk = addLayer(bowl, "cr2_milk.png", Appears::ByGrowing, Vec2{207, 219});
  auto& mixture = addLayer(bowl, "cr6_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("c_bowl_sugar.png");
  auto& lowerBowl = addLowerBowl("cr6_bowl_butter.png");
  auto& milkJug = addParked<Pourer>(board(722, 370), 3, Pourer::Of::Milk);
  auto& vanillaBottle = addParked<VanillaBottle>(board(722, 302), 3);
  auto& stirSpoon = addStirSpoon();

  addStep<BowlPour>({.voice = "c_add sugar.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = sugar});
  addStep<BowlPour>({.voice = "add butter.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = butter});
  // The upper bowl has served the sugar by now and returns with cream cheese; swapping its
  // pictures while building would take them from the sugar step. The vanilla bottle enters along
  // with it for the step after.
  addStep<BowlPour>({.voice = "add cream cheese.mp3",
                     .prepare = [&upperBowl] { upperBowl.replace("bowl_purple.png", "cr6_bowl_cream_cheese.png"); },
                     .enter = {upperBowl, vanillaBottle},
                     .hand = upperHand()},
                    {.bowl = upperBowl, .fills = creamCheese});
  addStep<VanillaDrip>({.voice = "c_add vanilla.mp3", .hand = lowerHand()},
                       {.bottle = vanillaBottle, .fills = vanilla, .at = workArea(450, 450)});
  addStep<TiltPour>({.voice = "c_add milk.mp3", .enter = {milkJug}, .hand = board(713, 530)},
                    {.tool = milkJug, .fills = milk, .at = workArea(429, 600), .manner = TiltPour::kBottle});
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "cr6_ani2.png"}, {9, "cr6_ani3.png"}, {14, "cr6_ani4.png"}},
                 .spot{414, 445}});
}

}  // namespace whisk
