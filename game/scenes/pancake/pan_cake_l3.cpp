/*
 * Fills the cups of a mould with batter one at a time, then tops one row with blueberries and the
 * other with chips. CupRow ties the scene's stepProgress to the geometry: the count selects the
 * layer to show, the hand position and the drop zone, so the two gestures keep no index of their
 * own. A hint moves the drop zone to the current cup, and a drop shows that cup's layer and is
 * counted. The code relies on stepProgress being 0 when a step begins.
 */
#include <span>

#include "game/scenes/pancake/pancake.h"
#include "game/scenes/steps/task_drag.h"

namespace whisk {
namespace {

/// One of the mould's cups. All points but the first are of the work area.
struct Cup {
  Vec2 inMould;
  Vec2 spoonPoint;
  Vec2 cupHandPoint;
  Vec2 cupZone;
};

// The order here is the order of filling. Entries 0 to 2 share y = 277 and entries 3 to 5 share y
// = 107 in the mould, which lets addSprites cut the table into rows with first(3) and last(3).
constexpr std::array<Cup, 6> kCups{{
    {{97, 277}, {466, 518}, {309, 581}, {320, 428}},
    {{257, 277}, {629, 518}, {456, 581}, {473, 428}},
    {{415, 277}, {789, 518}, {633, 581}, {635, 428}},
    {{97, 107}, {471, 360}, {309, 397}, {320, 256}},
    {{257, 107}, {622, 360}, {456, 397}, {473, 256}},
    {{415, 107}, {780, 360}, {633, 397}, {635, 256}},
}};

/// Cups that are filled in turn, each with a layer that grows in it.
class CupRow {
 public:
  // The layers are created once, here. A copied CupRow refers to the same layers, and its span
  // stays valid because kCups has static storage.
  CupRow(TaskStepScene& owner, Node& mould, std::span<const Cup> row, std::string_view file) : scene(owner), cups(row) {
    for (const Cup& cup : cups) layers.push_back(addLayer(mould, file, Appears::ByGrowing, cup.inMould));
  }

  // Valid only while stepProgress is below the length of the row, as is next(); after the last cup
  // has been counted there is no next one.
  Node& nextLayer() const { return layers.at(scene.stepProgress); }
  // The member pointer picks one of the cup's points: in the full table, stepProgress 4 with
  // &Cup::cupZone gives the work area point {473, 256}.
  Vec2 next(Vec2 Cup::*which) const { return scene.workArea(cups[scene.stepProgress].*which); }
  void aimAtNext() const { scene.dropZone->position = next(&Cup::cupZone); }

 private:
  TaskStepScene& scene;
  std::span<const Cup> cups;
  Nodes layers;
};

/// A spoonful of batter goes into each cup.
class CupFilling : public TaskDrag {
 public:
  struct Values {
    Tool& spoon;
    IngredientBowl& bowl;
    CupRow cups;
  };
  // The base is initialised first, so it reads given.spoon before given is moved into values.
  CupFilling(TaskStepScene& owner, Values given)
      : TaskDrag(owner, given.spoon),
        values(std::move(given)),
        spoonBatter(addLayer(tool, "mm3_spoon_batter.png", Appears::ByFading)) {}

 private:
  void enter(float hintAfter) override {
    TaskDrag::enter(hintAfter);
    scene.run(sequence(wait(hintAfter), refill()));
  }

  void hint() override {
    TaskDrag::hint();
    values.cups.aimAtNext();
  }

  Vec2 dropHand() const override { return values.cups.next(&Cup::cupHandPoint); }

  // Layer and spoon point are looked up before stepProgress rises, because afterwards they would
  // belong to the next cup. The batter slides for 0.5 s, then the cup's layer grows; the spoon
  // starts home at 1.0 s and arrives at 1.5 s, where it leaves or is refilled.
  void use() override {
    Node& batter = values.cups.nextLayer();
    tool.position = values.cups.next(&Cup::spoonPoint);
    // After the slide the batter is hidden and put back on the spoon unseen, ready for refill() to
    // show it again.
    spoonBatter.run(sequence(moveTo(0.5f, {54, 49}), fadeTo(0, 0), placeAt(tool.centre())));
    batter.run(sequence(wait(0.5f), scaleTo(0.2f, 1), scene.DelayParticle(batter)));

    // The count is compared with the whole table, so this step has to be given a row of all six
    // cups.
    const bool last = ++scene.stepProgress == std::ssize(kCups);
    tool.run(sequence(wait(1.0f), moveTo(0.5f, scene.homePosition),
                      last ? leaveAndGoOn(0.5f, 0.5f) : sequence(refill(), scene.hintAgain())));
  }

  // Runs once from enter() and once after each of the first five drops, so six spoonfuls take 0.6
  // off the scale of the bowl's content. The scale is read when the action runs, not when it is
  // built, so each refill goes on from the size then reached.
  Action refill() {
    return call([this, &batter = values.bowl.content] {
      spoonBatter.opacity = 255;
      batter.run(scaleTo(0.1f, batter.scale.x - 0.1f));
    });
  }

  const Values values;
  Sprite& spoonBatter;
};

/// A piece from the bowl goes into each cup of a row.
class ToppingDrop : public PieceCarry {
 public:
  struct Values {
    std::string picture;
    Tool& bowl;
    CupRow cups;
  };
  ToppingDrop(TaskStepScene& owner, const Values& given)
      : PieceCarry(owner, given.picture, 0, addPieces(given)), cups(given.cups) {}

 private:
  // Static because it runs while the base is being constructed, before cups exists. It makes three
  // pieces, one for each cup of a row.
  static Nodes addPieces(const Values& given) {
    Nodes added;
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-20, 25}, Vec2{30, -30}}) {
      added.push_back(addHidden(given.bowl, given.picture, given.bowl.centre() + offset));
    }
    return added;
  }

  void enter(float hintAfter) override {
    for (Node& piece : pieces) piece.visible = true;
    PieceCarry::enter(hintAfter);
  }

  void hint() override {
    PieceCarry::hint();
    cups.aimAtNext();
  }

  Vec2 dropHand() const override { return cups.next(&Cup::cupHandPoint); }

  // countPiece() is evaluated while the sequence is being built, not when it plays, so the topping
  // has to be fetched before that.
  void use() override {
    Node& topping = cups.nextLayer();
    tool.visible = false;
    topping.run(
        sequence(popIn(), scene.DelayParticle(topping), countPiece() ? leaveAndGoOn(0.5f, 1.0f) : scene.hintAgain()));
  }

  const CupRow cups;
};

}  // namespace

void Pan_Cake_L3::addSprites() {
  auto& mould = addProp("mm3_mold.png", workArea(480, 347));
  // The rows are locals, but each step receives its own copy, so they may end with this function.
  const CupRow cupBatters(*this, mould, kCups, "mm3_mold_batter.png");
  const CupRow cupBlueberries(*this, mould, std::span(kCups).first(3), "mm3_mold_blueberry.png");
  const CupRow cupChips(*this, mould, std::span(kCups).last(3), "mm3_mold_chips.png");

  // Both bowls rest at the same spot. That works because the batter bowl is in the leave list of
  // its step, before the topping bowl enters.
  auto& toppingBowl = addParked<IngredientBowl>(board(831, 580), 0, "bowl_orange.png", "mm3_bowl_blueberry.png");
  auto& batterBowl = addParked<IngredientBowl>(board(831, 580), 0, "bowl.png", "mm2_ani4.png");
  batterBowl.resize(0.6f);
  auto& batterSpoon = addParked(board(885, 573), 0, "spoon.png");
  batterSpoon.resize(0.9f);

  const Vec2 hand = board(824, 708);
  addStep<CupFilling>({.voice = "add batter in mold.mp3",
                       .enter = {batterBowl, batterSpoon},
                       .hand = hand,
                       .leave = {batterBowl, batterSpoon}},
                      {.spoon = batterSpoon, .bowl = batterBowl, .cups = cupBatters});
  addStep<ToppingDrop>({.voice = "add blueberries.mp3", .enter = {toppingBowl}, .hand = hand, .leave = {toppingBowl}},
                       {.picture = "mm3_mold_blueberry.png", .bowl = toppingBowl, .cups = cupBlueberries});
  addStep<ToppingDrop>({.voice = "c_add chocolate chips.mp3",
                        .prepare = [&toppingBowl] { toppingBowl.content.setPicture("mm3_bowl_chips.png"); },
                        .enter = {toppingBowl},
                        .hand = hand,
                        .leave = {toppingBowl}},
                       {.picture = "mm3_mold_chips.png", .bowl = toppingBowl, .cups = cupChips});
  endDelay = 0.5f;
}

}  // namespace whisk
