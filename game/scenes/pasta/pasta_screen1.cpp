/*
 * Boils pasta in a pan: water, salt, oil and pasta go in one after another, and then the stove is
 * put out. The pan's contents are created first, and each step brings out one of them. The landing
 * of the pasta starts cook, a set of timed fades that need no touch, and the last pour holds the
 * next step back until they are over.
 */
#include "game/scenes/pasta/pasta.h"

namespace whisk {

void PastaScreen1::addSprites() {
  auto& pan = addStoveWith("deep_pan.png", workArea(281, 423));
  auto& water = addLayer(pan, "pa1_water_bottom.png", Appears::ByGrowing, {}, 4);
  addSteam(water, {148, 85}, 0.6f);
  auto& salt = addProp("pp6_salt.png", workArea(281, 423), 2);
  salt.opacity = 0;
  auto& oil = addLayer(pan, "pa1_olive_oil.png", Appears::ByGrowing, {}, 3);
  auto& dryPasta = addLayer(pan, "pa1_pasta_uncooked.png", Appears::ByGrowing, {}, 3);
  // Sits inside dryPasta and so shares its place, which lets cook fade from one picture to the
  // other.
  auto& cookedPasta = addLayer(dryPasta, "pa1_pasta_cooked.png", Appears::ByFading, {}, 3);
  for (Node& layer : Nodes{oil, dryPasta, salt}) EffectMove(layer);

  auto& jug = addTool<Pourer>(Pourer::Of::Water);
  auto& saltShaker = addSaltShaker();
  auto& oilBottle = addTool<Pourer>(Pourer::Of::Oil);
  auto& pastaBowl = addTool<IngredientBowl>("bowl_purple.png", "pa1_bowl_pasta.png");

  const Rect pourTarget = workTarget(285, 428, 100, 100);
  const Rect tipTarget = workTarget(383, 383, 150, 150);
  // From the pasta's landing until it begins to cook, and from then until the stove may be put out.
  static constexpr float kSettling = 1.7f;
  static constexpr float kCooking = 3.5f;
  // Runs when the pasta lands, after addSprites has returned. It may therefore use references to
  // nodes and the static times, but a plain local captured here would be gone. The change to
  // cooked pasta ends 1.7 + 3.0 = 4.7 s after landing, and the next step follows at 1.7 + 3.5 =
  // 5.2 s.
  const auto cook = [&] {
    dryPasta.run(sequence(wait(kSettling), fadeTo(3.0f, 0)));
    cookedPasta.run(sequence(wait(kSettling), fadeTo(3.0f, 255)));
    for (Node& layer : Nodes{salt, oil}) layer.run(sequence(wait(kSettling), fadeTo(2.5f, 0)));
  };

  addStep<PourChain>(
      {.voice = "c_add water.mp3", .enter = {jug, saltShaker}, .hintAfter = 1.2f, .touchesAfter = std::nullopt},
      {.tool = jug, .fills = water, .target = pourTarget, .at = workArea(407, 677)});
  addStep<ShakerChain>({.voice = "c_add salt.mp3", .prepare = [this] { startSizzling(); }, .touchesAfter = 1.4f},
                       {.shaker = saltShaker, .fills = salt, .target = tipTarget, .at = workArea(409, 650)});
  addStep<PourChain>({.voice = "c_add oil.mp3", .enter = {oilBottle, pastaBowl}},
                     {.tool = oilBottle, .fills = oil, .target = pourTarget, .at = workArea(430, 609)});
  addStep<BowlChain>(
      {.voice = "add pasta.mp3", .touchesAfter = 1.4f},
      {.bowl = pastaBowl, .fills = dryPasta, .target = tipTarget, .nextAfter = kSettling + kCooking, .landed = cook});
  addStoveOff({.hintAfter = 0});
}

}  // namespace whisk
