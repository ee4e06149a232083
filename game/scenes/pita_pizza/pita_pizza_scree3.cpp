/*
 * Oils a pan, bakes and flips a flat bread in it and then turns the stove off. The player only
 * pours the oil and carries the dough; from the drop on, BreadBaking plays one timed sequence that
 * leads on by itself. The dough in the bowl and the carried dough are two nodes with the same
 * picture, and showTakenOut hides the one in the bowl while the other is out.
 */
#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {
namespace {

/// The dough is carried from its bowl into the pan, where it bakes and flips.
class BreadBaking : public ChainCarry {
 public:
  struct Values {
    Tool& dough;
    IngredientBowl& bowl;
    Node& panOil;
    Rect target;
    Vec2 at;
  };
  // The baked side is a layer of the dough itself, so it jumps and turns with it.
  BreadBaking(ChainStepScene& owner, const Values& given)
      : ChainCarry(owner, given.dough, given.bowl, given.target),
        values(given),
        bakedSide(addLayer(tool, "pp3_dough_after_bake.png", Appears::ByFading)) {
    backAfter = 0.5f;
  }

 private:
  void showTakenOut(bool out) override { values.bowl.content.visible = !out; }

  // The dough jumps in for 1 s, lies for 2 s while the oil fades, and flips for 1 s, so done runs
  // at 4 s and the scene goes on 2.5 s later.
  void use() override {
    const auto soakUpOil = [this] { values.panOil.run(fadeTo(0.5f, 0)); };
    const auto done = [this] {
      audio().stopEffects();
      bowl.leave();
      scene.DelayParticle();
      scene.goOnAfter(2.5f);
    };
    const Action toss = together(jumpTo(1.0f, values.at, 150), rotateBy(1.0f, -360));
    // The baked side appears at 0.5 s, in mid-air and before the 0.7 s turn ends, so the motion
    // covers the change. The jump has no offset and the turns are full circles, so the bread lands
    // as it lay.
    const Action flip = together(jumpBy(1.0f, {}, 150), swivelBy(0.7f, -360), rotateBy(0.7f, -360),
                                 sequence(wait(0.5f), call([this] { bakedSide.opacity = 255; })));
    tool.run(sequence(toss, call(soakUpOil), wait(2.0f), flip, call(done)));
  }

  const Values values;
  Sprite& bakedSide;
};

}  // namespace

void PitaPizzaScree3::addSprites() {
  auto& pan = addStoveWith("simple_pan.png", workArea(210, 390));
  auto& panOil = addLayer(pan, "pp3_dough_oil.png", Appears::ByGrowing, Vec2{312, 239});
  // Reads the position of the stove, so addStoveWith has to be called first.
  dropHint = stove->position + board(0, 100);
  openingLock = 0;
  heldZ = 10;
  squashes = false;

  auto& oil = addTool<Pourer>(Pourer::Of::Oil);
  auto& doughBowl = addTool<IngredientBowl>("bowl_purple.png", "pp3_dough_before_bake.png");
  doughBowl.content.scale = 0.7f;
  auto& carriedDough = addParked(doughBowl.rest, 20, "pp3_dough_before_bake.png");

  const Rect overPan = workTarget(285, 440, 150, 150);
  addStep<PourChain>(
      {.voice = "c_add oil.mp3",
       .enter = {oil, doughBowl},
       .bounce = false,
       .hintAfter = 1.2f,
       .touchesAfter = std::nullopt},
      {.tool = oil, .fills = panOil, .target = overPan, .at = workArea(430, 609), .opensWhenHeld = false});
  addStep<BreadBaking>(
      {.voice = "bake tortilla on frying pan.mp3", .touchesAfter = 1.4f},
      {.dough = carriedDough, .bowl = doughBowl, .panOil = panOil, .target = overPan, .at = workArea(278, 422)});
  addStoveOff({.hintAfter = 0, .touchesAfter = 0});
}

}  // namespace whisk
