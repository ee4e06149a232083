/*
 * Adds the closing parts of shaping: the pieces are carried onto the tray, covered to rise,
 * uncovered and brushed with butter. One index ties the lists together: entry n of kPlaces,
 * pieces, pieceSpots, rolls and the overlays belongs to the same roll. addCarrying() fills
 * pieceSpots and rolls, so it must run after the pieces are made and before addRising() and
 * addBrushing(). RollCarry goes through the index in order, while Brushing counts strokes per roll
 * and uses stepProgress for the finished ones.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/kitchen_clock.h"
#include "game/scenes/steps/task_drag.h"

namespace whisk {
namespace {

/// Where a roll is on its way from the log to the oven. All points but `onTray` are of the work area.
struct Places {
  Vec2 inLog;
  Vec2 pieceHintPoint;
  Vec2 onTray;
  Vec2 underBrush;
};

constexpr std::array<Places, 5> kPlaces{{
    {{695, 265}, {692, 374}, {108, 218}, {302, 414}},
    {{613, 263}, {604, 384}, {232, 218}, {425, 414}},
    {{523, 263}, {510, 381}, {354, 218}, {549, 414}},
    {{426, 264}, {418, 377}, {169, 106}, {363, 294}},
    {{337, 259}, {327, 371}, {300, 106}, {496, 294}},
}};

/// A layer over each roll, unseen at first.
Nodes addOverlays(const Nodes& rolls, const std::string& pattern) {
  Nodes overlays;
  // The size is read before the push, so the first roll gets picture 1 and the overlays keep the
  // order of the rolls.
  for (Node& roll : rolls)
    overlays.push_back(addLayer(roll, numbered(pattern, overlays.size() + 1), Appears::ByFading));
  return overlays;
}

/// The pieces go onto the tray in turn. Each is taken by its spot, since their pictures lie on one another.
class RollCarry : public PieceCarry {
 public:
  struct Values {
    Nodes pieces;
    Nodes pieceSpots;
    Node& tray;
    Nodes rolls;
  };
  // The base is built before values, so given.pieces is read before given is moved from.
  RollCarry(TaskStepScene& owner, Values given)
      : PieceCarry(owner, lifted(1), 15, given.pieces), values(std::move(given)) {}

  // Offers the spot of the next piece alone, which fixes the order; after the last piece the list
  // is empty.
  Nodes handles() const override {
    return scene.stepProgress < std::ssize(pieces) ? Nodes{values.pieceSpots[scene.stepProgress]} : Nodes{};
  }

 private:
  // The pattern has two places for the number, so numbered() is applied twice.
  static std::string lifted(int number) { return numbered(numbered("cr4_roll_piece%d_trim%d.png", number), number); }

  void hint() override { scene.ArrowMove(scene.workArea(kPlaces.at(scene.stepProgress).pieceHintPoint)); }

  void begin(Node& spot, Vec2 point) override { pickUp(pieces.at(scene.stepProgress), spot.position, point); }

  // The roll is looked up before countPiece() moves stepProgress on. While pieces are left, the
  // tool takes the next lifted picture, so after piece 1 it becomes number 2; after the last, the
  // tray jumps and the step ends.
  void use() override {
    Node& roll = values.rolls.at(scene.stepProgress);
    tool.visible = false;
    roll.visible = true;
    roll.run(together(pulse(0.1f, 0.95f, 1), scene.DelayParticle(roll)));
    if (!countPiece()) {
      tool.setPicture(lifted(scene.stepProgress + 1));
      scene.run(sequence(wait(0.2f), scene.hintAgain()));
    } else {
      values.tray.run(sequence(wait(1.2f), jumpTo(1.0f, scene.workArea(512, 415), 200), wait(0.2f), scene.nextStep()));
    }
  }

  const Values values;
};

/// Each roll takes four strokes of the brush, at least 0.2 s apart. The rolls may be brushed in any order.
class Brushing : public TaskDrag {
 public:
  struct Values {
    Tool& brush;
    Nodes pieceSpots;
    Nodes butterOverlays;
  };
  Brushing(TaskStepScene& owner, Values given)
      : TaskDrag(owner, given.brush),
        values(std::move(given)),
        brushButter(addHidden(tool, "brush_butter.png")),
        strokeSpot(owner.addHiddenProp("detectSpr_img.png")) {}

  // The brush paints away from the finger, so the rectangle that spans the rolls, from (302, 294)
  // to (549, 414), is shifted back by bristles(). With a minscale1 of 1 that adds 80 to x and 110
  // to y.
  Rect target() const override {
    return Rect::between(scene.workArea(302, 294) - bristles(), scene.workArea(549, 414) - bristles());
  }

 private:
  static constexpr std::array kButterAfterStroke{50, 100, 200, 255};

  /// From the finger to the end of the brush.
  static Vec2 bristles() { return Vec2{-80, -110} * minscale1; }

  void begin(Node& handle, Vec2 point) override {
    TaskDrag::begin(handle, point);
    brushButter.visible = true;
  }

  // One movement can stroke several rolls, as the loop goes on after a hit. Finished rolls are
  // passed over, so once all are finished a further movement butters nothing.
  void drag(Vec2 point) override {
    tool.position = point;
    strokeSpot.position = point + bristles();
    for (int roll = 0; roll < std::ssize(brushCounts); ++roll) {
      Node& spot = values.pieceSpots[roll];
      if (buttered(roll) || spot.runningActions() > 0 || !spot.bounds().intersects(strokeSpot.bounds())) continue;
      // The bare wait is a timer: while it runs on the spot, this roll takes no further stroke.
      spot.run(wait(0.2f));
      stroke(roll);
    }
  }

  void stroke(int roll) {
    Node& butter = values.butterOverlays[roll];
    scene.hideHint();
    // The count is used as index and then raised: the strokes give 50, 100, 200 and 255, and at a
    // count of 4 the roll is buttered.
    butter.opacity = kButterAfterStroke[brushCounts[roll]++];
    if (!buttered(roll)) return;
    Particle(butter, butter.centre());
    if (++scene.stepProgress < std::ssize(brushCounts)) return;
    scene.drop();
    tool.run(sequence(moveTo(0.5f, scene.homePosition), leaveAndGoOn(0.2f, 0.5f)));
  }

  bool buttered(int roll) const { return brushCounts[roll] == std::ssize(kButterAfterStroke); }

  const Values values;
  Sprite& brushButter;
  Sprite& strokeSpot;
  std::array<int, kPlaces.size()> brushCounts{};
};

}  // namespace

void Cinnamon_Rolls_L4::addCarrying() {
  tray = &addParked(workArea(512, 567), 10, "cr4_tray.png");
  for (const Places& places : kPlaces) {
    pieceSpots.push_back(addHiddenProp("detectDiff.png", workArea(places.inLog)));
    rolls.push_back(addHidden(*tray, numbered("cr4_cinnamon_roll%d.png", rolls.size() + 1), places.onTray));
  }

  addStep<RollCarry>(
      {.prepare = [this] { dropZone->position = workArea(512, 572); }, .enter = {*tray}, .dropHand = board(512, 745)},
      {.pieces = pieces, .pieceSpots = pieceSpots, .tray = *tray, .rolls = rolls});
}

void Cinnamon_Rolls_L4::addRising() {
  const Nodes riseOverlays = addOverlays(rolls, "cr4_cinnamon_roll%d_1.png");
  auto& trayPlastic = addHidden(*tray, "cr4_tray_plastic.png");
  auto& trayTapHand = addTapHand(*tray, tray->centre(), 10);
  auto& plasticRoll = addParked(board(865, 368), 10, "cr2_plastic_roll.png");
  auto& plasticTapHand = addTapHand(plasticRoll, plasticRoll.centre());
  const KitchenClock clock(*this, 15, 15);

  const auto cover = [this, &trayPlastic, &plasticRoll, riseOverlays, clock] {
    audio().play("whoo_came.mp3");
    plasticRoll.run(sequence(moveTo(0.7f, board(217, 368)), wait(0.5f), moveTo(0.5f, board(-250, 368))));
    // The plastic shows at 0.7 s, when the plastic roll has just reached x 217.
    trayPlastic.run(sequence(wait(0.7f), show(), DelayParticle(trayPlastic), wait(1.0f),
                             clock.rest({.appear = riseOverlays}), nextStep()));
  };
  addStep<TaskTap>({.voice = "wrap plastic and rest it for sometimes.mp3", .enter = {plasticRoll}},
                   {.target = plasticRoll, .tapHand = plasticTapHand, .tapped = cover});

  const auto uncover = [this, &trayPlastic] {
    trayPlastic.run(sequence(moveTo(0.7f, {tray->centre().x, 1500}), wait(0.5f), nextStep()));
  };
  addStep<TaskTap>({}, {.target = *tray, .tapHand = trayTapHand, .tapped = uncover});
}

void Cinnamon_Rolls_L4::addBrushing() {
  const Nodes butterOverlays = addOverlays(rolls, "cr4_cinnamon_roll%d_2.png");
  auto& brush = addParked(board(877, 507), 13, "brush.png");

  // Moves the spots from the log to the rolls on the shifted tray, where they become the brushing
  // targets. This waits for prepare because the carrying step still needs them at the log.
  const auto makeRoom = [this] {
    tray->run(jumpTo(1.0f, workArea(424, 345), 200));
    for (int roll = 0; roll < kRollCount; ++roll) pieceSpots[roll].get().position = workArea(kPlaces[roll].underBrush);
  };
  const Tools tools{*butterBowl, brush};
  addStep<Brushing>({.voice = "c_apply butter.mp3",
                     .prepare = makeRoom,
                     .enter = tools,
                     .hand = board(856, 580),
                     .dropHand = board(427, 569),
                     .leave = tools},
                    {.brush = brush, .pieceSpots = pieceSpots, .butterOverlays = butterOverlays});
}

}  // namespace whisk
