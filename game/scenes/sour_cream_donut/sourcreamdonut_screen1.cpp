#include "game/scenes/sour_cream_donut/donut_gestures.h"
#include "game/scenes/sour_cream_donut/sour_cream_donut.h"

namespace whisk {
namespace {

/// Two eggs are knocked on the rim and emptied, whichever the player takes first.
class EggDrop : public PieceChain {
 public:
  struct Values {
    Tool& bowl;
    Node& firstYolk;
    Node& secondYolk;
    Rect target;
  };
  EggDrop(ChainStepScene& owner, const Values& given)
      : PieceChain(owner, addProp<Tool>(owner, board(324, 380), 30, "egg1.png"), given.bowl,
                   {addInside(given.bowl, "egg.png", Vec2{101, 143}), addInside(given.bowl, "egg.png", Vec2{134, 89})},
                   given.target),
        values(given) {}

 private:
  void use() override {
    const bool first = !handles().empty();
    const auto shell = [this](std::string_view file) { return call([this, file] { tool.setPicture(file); }); };
    tool.run(sequence(moveTo(1.0f, scene.workArea(140, 418)), jumpBy(1.0f, {}, 20, 2), shell("egg2.png"),
                      playSound("crack_egg.mp3"), wait(0.2f), moveTo(0.5f, first ? board(373, 604) : board(286, 460)),
                      wait(0.1f), shell("egg3.png"), call([this, first] { first ? emptyFirst() : emptySecond(); }),
                      wait(0.2f), hide()));
  }

  void emptyFirst() {
    scene.DelayParticle();
    values.firstYolk.run(sequence(wait(0.2f), show(), call([this] {
                                    if (armed()) hint();
                                  })));
    arm();
    scene.TouchStatus(true);
  }

  void emptySecond() {
    scene.DelayParticle();
    values.secondYolk.run(sequence(wait(0.2f), show()));
    scene.after(0.7f, [this] { bowl.leave(); });
    scene.goOnAfter(1.2f);
  }

  const Values values;
};

}  // namespace

void SourcreamdonutScreen1::addSprites() {
  auto& mixingBowl = addProp("bowl.png", board(324, 380), 2);
  starPoint = mixingBowl.position;
  auto& flour = addLayer(mixingBowl, "cd1_flour.png", Appears::ByGrowing);
  auto& sugar = addLayer(mixingBowl, "cd1_bowl_sugar.png", Appears::ByGrowing);
  auto& firstYolk = addHidden(mixingBowl, "cd1_egg.png");
  auto& secondYolk = addHidden(mixingBowl, "cd1_egg1.png");
  auto& shortening = addLayer(mixingBowl, "cd1_vegetable_short.png", Appears::ByGrowing);
  auto& vanilla = addLayer(mixingBowl, "cd1_vanilla.png", Appears::ByFading);
  auto& sourCream = addLayer(mixingBowl, "cd1_sour_cream.png", Appears::ByGrowing);
  auto& bakingPowder =
      addLayer(mixingBowl, "cd1_baking_powder.png", Appears::ByGrowing, mixingBowl.centre() + Vec2{80, -50});
  auto& salt = addLayer(mixingBowl, "cd1_salt.png", Appears::ByFading);

  auto& flourBag = addTool<Pourer>(Pourer::Of::Flour);
  auto& sugarBowl = addTool<IngredientBowl>("bowl_orange.png", "cd1_bowl_sugar.png");
  auto& eggBowl = addTool("bowl_purple.png");
  auto& shorteningBowl = addTool<IngredientBowl>("bowl_purple.png", "cd1_bowl_vegetable_short.png");
  auto& vanillaBottle = addTool<VanillaBottle>();
  auto& sourCreamBowl = addTool<IngredientBowl>("bowl_orange.png", "cd1_bowl_sour_cream.png");
  auto& powderBox = addTool<Pourer>(Pourer::Of::BakingPowder);
  auto& saltBottle = addSaltShaker();
  auto& spoon = addTool(kStirSpoon);

  const Rect overMiddle = workTarget(243.231674f, 400.184021f, 150, 150);
  const Rect overRim = workTarget(383, 383, 150, 150);
  addStep<BagChain>({.voice = "c_add flour.mp3", .enter = {flourBag, sugarBowl}, .touchesAfter = std::nullopt},
                    {.bag = flourBag, .fills = flour, .target = overMiddle, .at = workArea(550, 628)});
  addStep<BowlChain>({.voice = "c_add sugar.mp3", .hintAfter = 1.5f},
                     {.bowl = sugarBowl, .fills = sugar, .target = overRim, .pose = kGlide});
  addStep<EggDrop>({.voice = "c_add egg.mp3", .enter = {eggBowl, shorteningBowl}},
                   {.bowl = eggBowl, .firstYolk = firstYolk, .secondYolk = secondYolk, .target = overRim});
  addStep<BowlChain>({.voice = "add vegetable shortening.mp3"},
                     {.bowl = shorteningBowl, .fills = shortening, .target = overRim, .pose = kGlide});
  addStep<VanillaDrops>({.voice = "c_add vanilla.mp3", .enter = {vanillaBottle, sourCreamBowl}},
                        {.bottle = vanillaBottle, .fills = vanilla, .target = overRim, .pose = kGlide});
  addStep<BowlChain>({.voice = "add sour cream.mp3", .touchesAfter = 1.4f},
                     {.bowl = sourCreamBowl, .fills = sourCream, .target = overRim, .pose = kGlide});
  addStep<BagChain>({.voice = "c_add baking powder.mp3", .enter = {powderBox, saltBottle}}, {.bag = powderBox,
                                                                                             .fills = bakingPowder,
                                                                                             .target = overMiddle,
                                                                                             .at = workArea(600, 500),
                                                                                             .pose = kGlide,
                                                                                             .opensWhenHeld = false});
  addStep<ShakerChain>({.voice = "c_add salt.mp3"},
                       {.shaker = saltBottle, .fills = salt, .target = overRim, .at = workArea(409, 650)});
  addStep<StirChain>({.voice = "c_mix it well.mp3", .enter = {spoon}},
                     {.tool = spoon,
                      .mixture = flour,
                      .ingredients = {sugar, firstYolk, secondYolk, shortening, vanilla, sourCream, bakingPowder, salt},
                      .stages = {{4, "cd1_ani1.png"},
                                 {149, "cd1_ani2.png"},
                                 {199, "cd1_ani3.png"},
                                 {249, "cd1_ani4.png"},
                                 {279, "cd1_ani5.png"},
                                 {299, "cd1_ani6.png"}},
                      .target = workTarget(324, 380, 250, 250)});
}

}  // namespace whisk
