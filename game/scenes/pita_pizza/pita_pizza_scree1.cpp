/*
 * Pours flour, oil and water into a bowl and stirs them into dough. The flour layer doubles as the
 * mixture: the stir takes it through five pictures, with oil and water as the ingredients that go
 * into it. Layers, tools and the shared target are made first, and the steps then refer to them in
 * playing order.
 */
#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {

void PitaPizzaScree1::addSprites() {
  auto& mixingBowl = addProp("bowl.png", board(324, 380), 2);
  auto& flourLayer = addLayer(mixingBowl, "cd1_flour.png", Appears::ByGrowing);
  auto& oilLayer = addLayer(mixingBowl, "pp1_oil.png", Appears::ByGrowing, mixingBowl.centre() + Vec2{-60, 50});
  auto& waterLayer = addLayer(mixingBowl, "pp1_water.png", Appears::ByGrowing);
  starPoint = mixingBowl.position;

  lowerRest = board(722, 290);
  auto& flour = addTool<Pourer>(Pourer::Of::Flour);
  auto& oil = addTool<Pourer>(Pourer::Of::Oil);
  auto& water = addTool<Pourer>(Pourer::Of::Water);
  auto& spoon = addParked(board(722, 302), 5, kStirSpoon);

  // Shared by the oil and water steps; the flour has a target of its own.
  const Rect forLiquids = workTarget(285, 428, 100, 100);
  // The oil bottle enters together with the flour, so the next step has no enter list; water and
  // spoon enter with their own steps.
  addStep<BagChain>({.voice = "c_add flour.mp3", .enter = {flour, oil}, .touchesAfter = std::nullopt},
                    {.bag = flour,
                     .fills = flourLayer,
                     .target = workTarget(243.231674f, 400.184021f, 150, 150),
                     .at = workArea(550, 628)});
  addStep<PourChain>({.voice = "c_add oil.mp3"},
                     {.tool = oil, .fills = oilLayer, .target = forLiquids, .at = workArea(430, 605)});
  addStep<PourChain>({.voice = "c_add water.mp3", .enter = {water}, .touchesAfter = 0},
                     {.tool = water, .fills = waterLayer, .target = forLiquids, .at = workArea(450, 629)});
  // The flour is left out of the ingredients because it is the layer that shows the stages and has
  // to stay visible to the end.
  addStep<StirChain>({.voice = "c_mix it well.mp3", .enter = {spoon}, .touchesAfter = 0},
                     {.tool = spoon,
                      .mixture = flourLayer,
                      .ingredients = {oilLayer, waterLayer},
                      .stages = {{4, "pp1_ani1.png"},
                                 {149, "pp1_ani2.png"},
                                 {199, "pp1_ani3.png"},
                                 {249, "pp1_ani4.png"},
                                 {299, "pp1_ani5.png"}},
                      .target = workTarget(324, 380, 250, 250)});
}

}  // namespace whisk
