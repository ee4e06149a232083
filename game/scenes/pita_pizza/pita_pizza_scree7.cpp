#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {
namespace {

/// Each move of the spoon's tip over the bread leaves a little more sauce on it.
class SauceSpreading : public ChainDrag {
 public:
  struct Values {
    Tool& spoon;
    Tool& bowl;
    Node& fills;
    Rect target;
  };
  SauceSpreading(ChainStepScene& owner, const Values& given)
      : ChainDrag(owner, given.spoon, given.target), values(given), spoonSauce(addInside(tool, "pp7_spoon_sauce.png")) {
    tip = boardRect(30, 30, 100, 100);
  }

 private:
  static constexpr int kSpread = 250;

  void hint() override { scene.hintOver(values.bowl.rest); }

  void drag(Vec2 point) override {
    tool.position = point;
    if (!onTarget()) return;
    scene.hideHint();
    spoonSauce.opacity -= 1;
    values.fills.opacity += 2;
    if (values.fills.opacity < kSpread) return;
    scene.drop();
    use();
  }

  void use() override {
    values.fills.opacity = 255;
    spoonSauce.visible = false;
    tool.run(sequence(jumpHome(), call([this] {
                        values.bowl.leave();
                        tool.leave();
                        scene.DelayParticle();
                        scene.goOnAfter(1.0f);
                      })));
  }

  const Values values;
  Sprite& spoonSauce;
};

}  // namespace

void PitaPizzaScree7::addSprites() {
  starPoint = addProp("pp4_tray.png", board(320, 409), 2).position;
  auto& bread = addProp("pp3_dough_after_bake.png", board(301, 410), 2);
  CommonExitEffect(bread, ScreenSide::Left);
  CommonEntryEffect(bread, ScreenSide::Left, false);
  auto& sauceLayer = addLayer(bread, "pp7_pizza_sauce.png", Appears::ByFading);
  auto& vegetableLayer = addLayer(bread, "pp7_pizza_vegetables.png", Appears::ByGrowing);
  auto& cheeseLayer = addLayer(bread, "pp7_pizza_cheese.png", Appears::ByGrowing);

  upperRest = lowerRest = board(769, 437);
  auto& sauce = addTool<IngredientBowl>("cr4_bowl.png", "pp7_bowl_sauce.png");
  auto& vegetables = addTool<IngredientBowl>("cr4_bowl.png", "pp7_bowl_vegetables.png");
  auto& cheese = addTool<IngredientBowl>("cr4_bowl.png", "pp7_bowl_cheese.png");
  // Measured from the bowl, so that its head lies in the sauce on a wide screen too.
  auto& spoon = addParked(sauce.rest + Vec2{82, 49} * minscale1, 25, "spoon.png");

  const Rect overBread = workTarget(383, 383, 150, 150);
  addStep<SauceSpreading>(
      {.voice = "apply sauce.mp3", .enter = {sauce, spoon}, .touchesAfter = std::nullopt},
      {.spoon = spoon, .bowl = sauce, .fills = sauceLayer, .target = workTarget(285, 428, 100, 100)});
  addStep<BowlChain>({.voice = "c_add baked vegetables_.mp3",
                      .prepare = [this, &bread] { dropHint = bread.position + board(0, 100); },
                      .enter = {vegetables},
                      .touchesAfter = 0},
                     {.bowl = vegetables, .fills = vegetableLayer, .target = overBread, .pose = kHop});
  addStep<BowlChain>({.voice = "add mozzarella cheese.mp3", .enter = {cheese}},
                     {.bowl = cheese, .fills = cheeseLayer, .target = overBread, .pose = kGlide, .nextAfter = 1.3f});
}

}  // namespace whisk
