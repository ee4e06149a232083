/*
 * Makes two balls of dough by playing the same pair of steps twice: DoughPortion carries a portion
 * from the bowl to the tray, and BallShaping pats it by taps. One node, workDough, serves both
 * rounds. After the first round it slides aside and is hidden while firstBall is shown in its
 * place; after the second it stays where it was shaped.
 */
#include "game/scenes/pita_pizza/pita_pizza.h"

namespace whisk {
namespace {

/// The portion of dough in the player's hand: as it is torn off, and after each pat.
constexpr std::array kShapes{"pp2_dough_ani1.png", "pp2_dough_ani2.png", "pp2_dough_ani3.png", "pp2_dough_ani4.png"};

/// A portion of dough is carried from the bowl to the tray.
class DoughPortion : public ChainCarry {
 public:
  struct Values {
    Tool& dough;
    IngredientBowl& bowl;
    /// Whether the bowl is empty without it.
    bool last;
    Vec2 at;
  };
  DoughPortion(ChainStepScene& owner, const Values& given)
      : ChainCarry(owner, given.dough, given.bowl, owner.workTarget(269, 398, 50, 50)), values(given) {
    // Takes the value of backAfter once, so a later change to backAfter would have to be repeated
    // here.
    hintAgainAfter = backAfter;
  }

 private:
  void use() override {
    tool.run(sequence(jumpTo(0.5f, values.at, 100), call([this] { scene.goOnAfter(0); })));
  }

  // With out false the bowl gets its former look back. The last portion hides the content
  // altogether, since nothing is left; an earlier one only switches to the other bowl picture.
  void showTakenOut(bool out) override {
    Sprite& bowlContent = values.bowl.content;
    if (values.last) {
      bowlContent.visible = !out;
    } else {
      bowlContent.setPicture(out ? "pp2_bowl_dough2.png" : "pp2_bowl_dough1.png");
    }
  }

  const Values values;
};

/// Three taps pat the portion into a ball.
class BallShaping : public ChainGesture {
 public:
  struct Values {
    Tool& dough;
    Sprite& tapHand;
    /// Runs on the dough once it is a ball, and leads on.
    Action shaped;
  };
  BallShaping(ChainStepScene& owner, Values given) : ChainGesture(owner, given.dough), values(std::move(given)) {}

 private:
  void hint() override { values.tapHand.visible = true; }

  // Tap n shows kShapes[n]. After taps 1 and 2 the test gives 2 < 4 and 3 < 4, so the gesture is
  // armed again; after tap 3 it gives 4 < 4, which is false, and shaped runs. TouchOff lasts as
  // long as the wait, so the next tap is awaited only once the gesture is armed again.
  void begin(Node&, Vec2) override {
    TapSound();
    values.tapHand.visible = false;
    values.dough.setPicture(kShapes.at(++tapCount));
    scene.TouchOff(0.5f);
    const Action again = call([this] {
      arm();
      hint();
    });
    values.dough.run(sequence(wait(0.5f), tapCount + 1 < kShapes.size() ? again : values.shaped));
  }

  const Values values;
  std::size_t tapCount = 0;
};

}  // namespace

void PitaPizzaScree2::addSprites() {
  auto& doughBowl = addParked<IngredientBowl>(board(810, 444), 2, "bowl.png", "pp2_bowl_dough1.png");
  doughBowl.resize(0.5f);
  doughBowl.content.scale = 1.8f;
  addProp("pp2_tray.png", board(384, 403), 2);

  // Stands where the first shaped action moves workDough, so setAside can swap the two nodes in
  // place.
  auto& firstBall = addProp(kShapes.back(), workArea(504, 397), 2);
  firstBall.scale = 0.8f * minscale1;
  firstBall.visible = false;
  auto& workDough = addParked(doughBowl.rest, 15, kShapes.front());
  workDough.resize(0.8f);
  auto& tapHand = addTapHand(workDough, workDough.centre() + Vec2{50, -35});

  const Vec2 shapingSpot = workArea(269, 398);
  dropHint = shapingSpot;
  openingLock = 1.5f;
  openingDelay = 0;

  const auto setAside = [this, &workDough, &firstBall] {
    Particle(*this, firstBall.position);
    workDough.visible = false;
    firstBall.visible = true;
    goOnAfter(0);
  };
  // Runs after addSprites has returned, so the local shapingSpot is captured by value; setAside
  // may capture by reference because its references name nodes.
  const auto celebrate = [this, shapingSpot] {
    Particle(*this, shapingSpot);
    goOnAfter(0.6f);
  };
  const Arrival atOnce{.hintAfter = 0, .touchesAfter = 0};
  addStep<DoughPortion>(
      {.voice = "make dough bread.mp3", .enter = {doughBowl}, .bounce = false, .touchesAfter = std::nullopt},
      {.dough = workDough, .bowl = doughBowl, .last = false, .at = shapingSpot});
  addStep<BallShaping>(
      atOnce,
      {.dough = workDough, .tapHand = tapHand, .shaped = sequence(moveTo(0.5f, firstBall.position), call(setAside))});
  // The second round reuses the dough and the bowl, now with last set, so taking this portion
  // empties the bowl. The BallShaping after it is a new object and counts its taps from 0.
  addStep<DoughPortion>(atOnce, {.dough = workDough, .bowl = doughBowl, .last = true, .at = shapingSpot});
  addStep<BallShaping>(atOnce, {.dough = workDough, .tapHand = tapHand, .shaped = call(celebrate)});
}

}  // namespace whisk
