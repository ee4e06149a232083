/*
 * Tips a pan of cooked pasta into a sifter in a single step and lets the water fade away. The
 * sifter's pasta holds two copies of the water, one above and one below it, so both arrive with
 * it. Once it has landed, drain fades them, and the step ends after that.
 */
#include "game/scenes/pasta/pasta.h"

namespace whisk {

void PastaScreen2::addSprites() {
  starPoint = board(324, 380);
  addProp("bowl.png", starPoint, 2);
  addProp("pa1_water_bottom.png", starPoint, 2);
  auto& sifter = addProp("pa2_sifter.png", starPoint, 3);
  auto& sifterPasta = addLayer(sifter, "pa1_pasta_cooked.png", Appears::ByGrowing, {}, 3);
  auto& waterOver = addInside(sifterPasta, "pa1_water_up.png", {}, 3);
  auto& waterUnder = addInside(sifterPasta, "pa1_water_up.png", {}, -1);

  auto& pan = addTool<IngredientBowl>("deep_pan.png", "pa1_water_bottom.png");
  addInside(pan.content, "pa1_pasta_cooked.png", {}, 1);
  addInside(pan.content, "pa1_water_up.png", {}, -1);

  // From the pasta's landing until the water begins to run off, and from then until the scene is done.
  static constexpr float kSettling = 1.2f;
  static constexpr float kDraining = 3.5f;
  // After landing, the upper water is gone at 3.2 s and the lower at 4.2 s, before the step ends
  // at 1.2 + 3.5 = 4.7 s. It runs after this function has returned, so it must not capture plain
  // locals.
  const auto drain = [&] {
    waterOver.run(sequence(wait(kSettling), fadeTo(2.0f, 0)));
    waterUnder.run(sequence(wait(kSettling), fadeTo(3.0f, 0)));
  };
  addStep<BowlChain>({.voice = "extract water from pasta.mp3", .enter = {pan}, .touchesAfter = std::nullopt},
                     {.bowl = pan,
                      .fills = sifterPasta,
                      .target = workTarget(383, 383, 150, 150),
                      .pose = kGlide,
                      .nextAfter = kSettling + kDraining,
                      .landed = drain});
}

}  // namespace whisk
