#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {
namespace {

/// The bowl is shaken to and fro over the tray while pieces of seven vegetables fall out of it.
class VegetableScatter : public ChainDrag {
 public:
  struct Values {
    IngredientBowl& bowl;
    Node& fills;
    Rect target;
    /// The two ends of its way.
    Vec2 from;
    Vec2 to;
  };
  VegetableScatter(ChainStepScene& owner, const Values& given)
      : ChainDrag(owner, given.bowl, given.target), values(given) {
    for (const auto* piece : {"p_cucumber.png", "p_egg_plant.png", "p_mushroom.png", "p_onion.png", "p_pepper1.png",
                              "p_potato.png", "p_tomato.png"}) {
      auto& shower = addSpray(tool, "butterParticle.plist", {101, 36});
      shower.setPicture(piece);
      showers.push_back(shower);
    }
  }

 private:
  void use() override {
    const auto start = [this] {
      loopSound(tool, "add_powder.mp3");
      for (Particles& shower : showers) shower.restart();
      values.bowl.content.run(fadeTo(2.3f, 0));
      tool.run(repeat(2, sequence(moveTo(0.7f, values.to), moveTo(0.7f, values.from))));
      values.fills.run(scaleTo(2.5f, 1));
    };
    const auto stop = [this] {
      for (Particles& shower : showers) shower.stop();
      audio().stopEffects();
      putAway(1.2f);
    };
    tool.run(sequence(poseAt(values.from, kLeap, 0), wait(0.5f), call(start), wait(2.5f), call(stop)));
  }

  const Values values;
  std::vector<std::reference_wrapper<Particles>> showers;
};

}  // namespace

void PitaPizzaScree4::addSprites() {
  auto& tray = addProp("pp4_tray.png", board(324, 380), 2);
  auto& vegetableLayer = addLayer(tray, "pp4_tray_vegetables.png", Appears::ByGrowing);
  auto& oilLayer = addLayer(tray, "pp4_tray_oil.png", Appears::ByGrowing);
  auto& saltLayer = addLayer(tray, "pp4_tray_salt.png", Appears::ByFading);
  auto& pepperLayer = addLayer(tray, "pp4_tray_pepper.png", Appears::ByFading);
  starPoint = tray.position;

  auto& vegetables = addTool<IngredientBowl>("bowl_orange.png", "pp4_bowl_vegetables.png");
  auto& oil = addTool<Pourer>(Pourer::Of::Oil);
  auto& salt = addSaltShaker();
  auto& pepper = addPepperShaker();

  const Rect forShakers = workTarget(383, 383, 150, 150);
  const Vec2 shakeAt = workArea(409, 650);
  addStep<VegetableScatter>(
      {.voice = "add vegetable pieces.mp3", .enter = {vegetables, oil}, .touchesAfter = std::nullopt},
      {.bowl = vegetables,
       .fills = vegetableLayer,
       .target = workTarget(243.231674f, 400.184021f, 150, 150),
       .from = workArea(550, 628),
       .to = workArea(178, 599)});
  addStep<PourChain>(
      {.voice = "c_add oil.mp3"},
      {.tool = oil, .fills = oilLayer, .target = workTarget(285, 428, 100, 100), .at = workArea(470, 550)});
  addStep<ShakerChain>({.voice = "c_add salt.mp3", .enter = {salt, pepper}, .touchesAfter = 0},
                       {.shaker = salt, .fills = saltLayer, .target = forShakers, .at = shakeAt});
  addStep<ShakerChain>(
      {.voice = "c_add pepper.mp3"},
      {.shaker = pepper, .fills = pepperLayer, .target = forShakers, .at = shakeAt, .nextAfter = 0.1f});
}

}  // namespace whisk
