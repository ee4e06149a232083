/*
 * Adds the first four parts of shaping: a spoon dusts the table by itself, the dough is poured out
 * and rolled flat, and butter and cinnamon go on. The steps are built before they are played, so
 * changes to shared nodes that depend on progress sit in prepare functions or callbacks. Spoon,
 * table flour, sheet and butter layer are kept as members because later parts take them up again.
 * So addFlourIntro() must run before addRollingOut(), and that before addButtering() and
 * addCinnamon().
 */
#include "game/scenes/cinnamon_rolls/butter_spread.h"
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {
namespace {

/// Where whatever the spoon holds runs out of it.
constexpr Vec2 kSpoonTip{21.5f, 17};

// The loop has no end of its own and runs until the spoon's sequence reaches silence().
Action powderSound(Node& spoon) {
  return sequence(wait(0.7f), call([&spoon] { loopSound(spoon, "add_powder.mp3"); }));
}

Action silence() {
  return call([] { audio().stopEffects(); });
}

/// The rolling pin squashes the dough, at most once a second, until it is a sheet.
class Rolling : public TaskDrag {
 public:
  struct Values {
    Tool& roller;
    Node& doughBall;
    Node& doughSheet;
    Node& tableFlour;
  };
  Rolling(TaskStepScene& owner, const Values& given) : TaskDrag(owner, given.roller), values(given) {}

 private:
  /// How much of the flour is left after each squash.
  static constexpr std::array kFlourLeft{255, 150, 150, 80, 0, 0};

  // Follows the finger. The squash is itself an action on the ball, so the check for running
  // actions keeps one pass of the pin from counting several times. The table is read before the
  // count rises: the first squash leaves 255, the fourth 80, and the sixth, which brings the count
  // to 6, leaves 0 and flattens the dough.
  void drag(Vec2 point) override {
    tool.position = point;
    if (!onTarget() || values.doughBall.runningActions() > 0) return;
    JallyEffet1(values.doughBall);
    scene.hideHint();
    values.tableFlour.opacity = kFlourLeft.at(scene.stepProgress);
    if (++scene.stepProgress == std::ssize(kFlourLeft)) flatten();
  }

  // Drops the pin first, since a seventh squash would read past the end of kFlourLeft. The sheet
  // takes the place of the ball and then jumps to (397, 422), the point where addButtering() puts
  // the butter layer.
  void flatten() {
    Node& sheet = values.doughSheet;
    scene.drop();
    values.doughBall.visible = false;
    sheet.visible = true;
    sheet.run(sequence(DelayTask(Job::ToolLeaves), scene.DelayParticle(sheet), wait(1.2f),
                       together(jumpTo(1.0f, scene.workArea(397, 422), 200), scaleTo(0.3f, 0.6f * minscale1)),
                       call([&sheet] { JallyEffet(sheet); }), scene.nextStep()));
    // The pin is so long that, leaving from the left of the dough, it would stop with a handle still in sight.
    tool.run(sequence(wait(0.8f), hide()));
  }

  const Values values;
};

}  // namespace

void Cinnamon_Rolls_L4::addFlourIntro() {
  tableFlour = &addProp("table_flour.png", workArea(507, 422));
  tableFlour->opacity = 0;
  // The prefix picks the free function, as the plain name would find the scene's own addProp().
  spoon = &whisk::addProp<Tool>(*this, board(1300, 657), 13, "spoon.png");
  spoonLoad = &addInside(*spoon, "spoon_flour.png");
  auto& flourStream = addSpray(*spoon, "pour_sugar.plist", kSpoonTip);
  flourStream.restart();

  const Vec2 left = board(478, 657);
  const Vec2 right = board(777, 657);
  // spoon->position is read while the sequence is built, so the spoon returns to its starting
  // place at x 1300. The flour fades in from 1.2 to 4.2 s, inside the sweep, which lasts until 5.5
  // s.
  spoon->run(sequence(moveTo(1.0f, left), moveTo(1.5f, right), moveTo(1.5f, left), moveTo(1.5f, right), silence(),
                      moveTo(0.5f, spoon->position), DelayParticle(*tableFlour), wait(0.5f),
                      call([&flourStream] { flourStream.stop(); }), nextStep()));
  tableFlour->run(sequence(wait(1.2f), fadeTo(3.0f, 255)));
  run(powderSound(*spoon));
  // The nextStep() at the end of the spoon's sequence opens the first step instead.
  beginsAtOnce = false;
}

void Cinnamon_Rolls_L4::addRollingOut() {
  auto& doughBall = addProp("cr4_dough.png", workArea(507, 422));
  doughBall.scale = 0;
  doughSheet = &addHiddenProp("cr4_dough_roll.png", workArea(507, 422));
  auto& doughBowl = addParked<IngredientBowl>(board(870, 435), 0, "bowl.png", "cr2_dough.png");
  doughBowl.resize(0.5f);
  auto& roller = whisk::addProp<Tool>(*this, {}, 0, "roller.png");
  roller.parkFor(workArea(506, 645), ScreenSide::Top);
  dropZone->position = workArea(507, 596);

  addStep<BowlPour>(
      {.voice = "make dough bread.mp3", .enter = {doughBowl}, .hand = board(881, 579), .dropHand = board(507, 730)},
      {.bowl = doughBowl,
       .fills = doughBall,
       .at = workArea(513, 666),
       .depths{},
       .arrival = sequence(scaleTo(0.5f, 1.6f * minscale1), pulse(0.2f, 1.55f * minscale1, 1.5f * minscale1)),
       .stars = &doughBall});

  // The pour needs the drop zone where it was set above, so the zone moves to the dough only when
  // rolling begins.
  const auto lowerRoller = [this, &roller] {
    dropZone->position = workArea(515, 400);
    CommonEntryEffect(roller, ScreenSide::Top, false);
  };
  addStep<Rolling>({.prepare = lowerRoller, .hintAfter = 1.2f, .hand = board(511, 730), .dropHand = board(507, 598)},
                   {.roller = roller, .doughBall = doughBall, .doughSheet = *doughSheet, .tableFlour = *tableFlour});
}

void Cinnamon_Rolls_L4::addButtering() {
  butterLayer = &addHiddenProp("cr4_dough_roll_butter.png", workArea(397, 422));
  // Kept as a member for addBrushing(), which brings the same bowl in again.
  butterBowl = &addParked<IngredientBowl>(board(810, 435), 12, "cr4_bowl.png", "cr4_bowl_butter.png");
  auto& butterKnife = addParked(board(895, 346), 12, "cr4_knife_butter.png");

  const Tools tools{*butterBowl, butterKnife};
  addStep<ButterSpread>({.voice = "c_apply butter.mp3",
                         .enter = tools,
                         .hand = board(865, 581),
                         .dropHand = board(400, 730),
                         .leave = tools},
                        {.butterKnife = butterKnife, .doughSheet = *doughSheet, .butterLayer = *butterLayer});
}

void Cinnamon_Rolls_L4::addCinnamon() {
  sheetButter = &addLayer(*doughSheet, "cr4_dough_roll_butter.png", Appears::ByFading);
  sheetCinnamon = &addLayer(*doughSheet, "cr4_dough_roll_cocoa.png", Appears::ByFading);
  auto& cinnamonBowl = addParked<IngredientBowl>(board(810, 435), 12, "cr4_bowl.png", "cr4_bowl_cinnamon_powder.png");
  auto& cinnamonStream = addSpray(*spoon, "pepper.plist", kSpoonTip);
  cinnamonStream.setPicture("p_cinnemon_powder.png");

  // The flour intro uses the same spoon, so its new place and load must wait until this step
  // begins.
  const auto loadSpoon = [this] {
    spoon->parkFor(board(860, 465));
    spoonLoad->setPicture("cr4_spoon_cinnamon_powder.png");
  };
  const auto sprinkle = [this, &cinnamonBowl, &cinnamonStream] {
    const Vec2 left = workArea(389, 606);
    spoon->position = left;
    cinnamonStream.restart();
    spoon->run(sequence(repeat(2, sequence(moveTo(1.5f, workArea(654, 606)), moveTo(1.5f, left))),
                        call([&cinnamonStream] { cinnamonStream.stop(); }), moveTo(0.5f, homePosition), silence(),
                        putAway({cinnamonBowl, *spoon}), DelayParticle(*tableFlour), wait(0.5f), nextStep()));
    run(powderSound(*spoon));

    // Under the cinnamon, the butter passes from the loose layer to the sheet's own.
    for (Node* layer : {sheetButter, sheetCinnamon}) layer->run(sequence(wait(1.2f), fadeTo(3.0f, 255)));
    butterLayer->run(sequence(wait(1.2f), fadeTo(3.0f, 0)));
  };
  addStep<TaskDrop>({.voice = "c_add cinnamon powder.mp3",
                     .prepare = loadSpoon,
                     .enter = {cinnamonBowl, *spoon},
                     .hand = board(837, 543),
                     .dropHand = workArea(400, 730)},
                    {.tool = *spoon, .dropped = sprinkle});
}

}  // namespace whisk
