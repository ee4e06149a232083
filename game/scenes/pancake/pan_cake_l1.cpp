/*
 * Fills a mixing bowl by four pours and ends with a stir. The layers inside the bowl are created
 * first, then the tools beside it, and each step links one tool to the layer it brings out. The
 * pouring tools come in by pairs, an upper and a lower one, so the steps that use the lower one
 * have no enter list.
 */
#include "game/scenes/pancake/pancake.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Pan_Cake_L1::addSprites() {
  logLine("Admob Called in Pancake");

  auto& bowl = addMixingBowl();
  auto& buttermilk = addLayer(bowl, "mm1_buttermilk.png", Appears::ByGrowing);
  auto& butter = addLayer(bowl, "mm1_butter.png", Appears::ByGrowing, Vec2{172, 260});
  auto& egg = addLayer(bowl, "mm1_egg.png", Appears::ByGrowing, Vec2{264, 175});
  auto& vanillaInBowl = addLayer(bowl, "mm1_vanilla.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "mm1_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("mm1_bowl_buttermilk.png");
  auto& lowerBowl = addLowerBowl("mm1_bowl_butter.png");
  auto& vanillaBottle = addParked<VanillaBottle>(board(722, 302), 3);
  auto& stirSpoon = addStirSpoon();

  addStep<BowlPour>({.voice = "add buttermilk.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = buttermilk});
  addStep<BowlPour>({.voice = "c_add unsalted butter.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = butter});
  // The upper bowl is used twice: it brought the buttermilk in the first step and returns here
  // with the egg picture, together with the vanilla bottle for the next step.
  addStep<BowlPour>({.voice = "c_add egg.mp3",
                     .prepare = [&upperBowl] { upperBowl.replace("bowl_purple.png", "mm1_bowl_egg.png"); },
                     .enter = {upperBowl, vanillaBottle},
                     .hand = upperHand()},
                    {.bowl = upperBowl, .fills = egg});
  addStep<VanillaDrip>({.voice = "c_add vanilla.mp3", .hand = lowerHand()},
                       {.bottle = vanillaBottle, .fills = vanillaInBowl, .at = workArea(380, 480)});
  // The mixture layer is created with mm1_ani1.png, so the stages list just the three pictures
  // that follow it.
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "mm1_ani2.png"}, {9, "mm1_ani3.png"}, {14, "mm1_ani4.png"}}});
}

}  // namespace whisk
