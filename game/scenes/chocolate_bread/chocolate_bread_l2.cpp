/*
 * Adds eight dry ingredients to the bowl and stirs them into a batter. They come in four pairs, an
 * upper and a lower tool each time: the first step of a pair brings in both tools, and the second
 * finds its own already there. Changing the order of the steps therefore means moving the `enter`
 * lists too.
 */
#include "game/scenes/chocolate_bread/chocolate_bread.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void Chocolate_Bread_L2::addSprites() {
  auto& bowl = addMixingBowl();
  // The bowl starts with the picture that the stirring in the scene before ended on. It is added
  // ahead of the ingredient layers.
  addInside(bowl, "zb1_ani3.png");
  auto& cocoa = addLayer(bowl, "zb2_choco_powder.png", Appears::ByGrowing);
  auto& chips = addLayer(bowl, "zb2_chocolate_chips.png", Appears::ByGrowing);
  auto& flour = addLayer(bowl, "zb2_flour.png", Appears::ByGrowing, Vec2{157, 219});
  auto& bakingPowder = addLayer(bowl, "zb2_baking_powder.png", Appears::ByGrowing, Vec2{243, 111});
  auto& salt = addLayer(bowl, "zb2_salt.png", Appears::ByFading);
  auto& bakingSoda = addLayer(bowl, "zb2_baking_soda.png", Appears::ByFading);
  auto& coffee = addLayer(bowl, "zb2_coffee_powder.png", Appears::ByFading);
  auto& cinnamon = addLayer(bowl, "zb2_cinnamon.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "zb2_ani1.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("zb2_bowl_choco_powder.png");
  auto& lowerBowl = addLowerBowl("zb2_bowl_chocolate_chips.png");
  auto& flourBag = addParked<Pourer>(board(722, 542), 3, Pourer::Of::Flour);
  auto& bakingPowderBag = addParked<Pourer>(board(722, 280), 3, Pourer::Of::BakingPowder);
  bakingPowderBag.showHeld();
  auto& upperShaker = addParked<Shaker>(board(722, 562), 3, Spice{"salt", "p_salt.png"});
  auto& lowerShaker = addParked<Shaker>(board(722, 302), 3, Spice{"coffee_powder", "p_coffee_powder.png"});
  // Two shakers serve four spices: salt and coffee first, then baking soda and cinnamon. Both are
  // refilled together because they come back together. The captures refer to the shakers
  // themselves, so they still hold when the step runs, after `addSprites` has returned.
  const auto refillShakers = [&upperShaker, &lowerShaker] {
    upperShaker.refill({"baking_soda", "p_salt.png"});
    lowerShaker.refill({"cinnemon_powder", "p_cinnemon_powder.png"});
  };
  auto& stirSpoon = addStirSpoon();

  addStep<BowlPour>({.voice = "add coco powder.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = cocoa});
  addStep<BowlPour>({.voice = "c_add chocolate chips.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = chips});
  // Flour and baking powder share their timing: the layer waits 0.5 seconds and then grows for
  // 2.4, so it is full after 2.9.
  addStep<TiltPour>({.voice = "c_add flour.mp3", .enter = {flourBag, bakingPowderBag}, .hand = upperHand()},
                    {.tool = flourBag,
                     .fills = flour,
                     .at = workArea(529, 600),
                     .fillsAfter = 0.5f,
                     .fillsIn = 2.4f,
                     .depths{.held = 15}});
  addStep<TiltPour>(
      {.voice = "c_add baking powder.mp3", .hand = lowerHand()},
      {.tool = bakingPowderBag, .fills = bakingPowder, .at = workArea(520, 458), .fillsAfter = 0.5f, .fillsIn = 2.4f});
  addStep<ShakerPour>({.voice = "c_add salt.mp3", .enter = {upperShaker, lowerShaker}, .hand = upperHand()},
                      {.shaker = upperShaker, .fills = salt, .pourPoint = workArea(560, 680)});
  addStep<ShakerPour>({.voice = "add coffee powder.mp3", .hand = lowerHand()},
                      {.shaker = lowerShaker, .fills = coffee, .pourPoint = workArea(550, 680)});
  // `prepare` belongs to this step and not to the cinnamon one, since the lower shaker enters here
  // as well and must already hold its new spice.
  addStep<ShakerPour>({.voice = "c_add baking soda.mp3",
                       .prepare = refillShakers,
                       .enter = {upperShaker, lowerShaker},
                       .hand = upperHand()},
                      {.shaker = upperShaker, .fills = bakingSoda, .pourPoint = workArea(450, 530)});
  addStep<ShakerPour>({.voice = "c_add cinnamon powder.mp3", .hand = lowerHand()},
                      {.shaker = lowerShaker, .fills = cinnamon, .pourPoint = workArea(560, 530)});
  // The batter starts as zb2_ani1.png and changes at 4, 9 and 14. The last picture, zb2_ani4.png,
  // is also what the bowl holds when it is poured into the tin.
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon,
                 .mixture = mixture,
                 .stages = {{4, "zb2_ani2.png"}, {9, "zb2_ani3.png"}, {14, "zb2_ani4.png"}}});
}

}  // namespace whisk
