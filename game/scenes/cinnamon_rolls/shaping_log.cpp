/*
 * Adds the steps that roll the sheet into a log and cut the log into pieces. Both are driven by
 * taps, use stepProgress to choose the next picture or place, and call nextStep() themselves after
 * the last tap. Rolling up fills pieces, which cutting then moves, so addRollingUp() must be
 * called first.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_drag.h"

namespace whisk {
namespace {

/// Where the sheet is tapped as the roll grows, in its own space.
constexpr std::array<Vec2, 4> kRollEdges{{{253, 53}, {253, 130}, {253, 230}, {253, 330}}};
/// Of the work area: where the knife waits before each cut.
constexpr std::array<Vec2, 4> cutPoints{{{721, 182}, {639, 151}, {546, 155}, {451, 161}}};

}  // namespace

void Cinnamon_Rolls_L4::addRollingUp() {
  // The spot lies inside the sheet at zero opacity: it takes the taps and places the hand without
  // being seen.
  auto& rollTapSpot = addInside(*doughSheet, "cr4_dough_roll_dummy.png", kRollEdges.front(), 10);
  rollTapSpot.opacity = 0;
  auto& sheetTapHand = addTapHand(rollTapSpot, rollTapSpot.centre());
  for (int number = 1; number <= kRollCount; ++number) {
    pieces.push_back(addHiddenProp(numbered("cr4_roll_piece%d.png", number), board(520, 624), 13));
  }
  for (int turn = 1; turn <= std::ssize(kRollEdges); ++turn) preload(*this, numbered("cr4_dough_roll%d.png", turn));

  const auto roll = [this, &rollTapSpot] {
    TapSound();
    doughSheet->setPicture(numbered("cr4_dough_roll%d.png", ++stepProgress));
    sheetButter->visible = sheetCinnamon->visible = false;
    // After the first tap stepProgress is 1: picture 1 shows and the spot moves to edge 1, {253,
    // 130}. The fourth tap makes it 4, past the last edge, and the sheet gives way to the pieces.
    if (stepProgress < std::ssize(kRollEdges)) {
      rollTapSpot.position = kRollEdges[stepProgress];
      run(sequence(wait(0.1f), hintAgain()));
      return;
    }
    TouchStatus(false);
    doughSheet->visible = false;
    for (Node& piece : pieces) {
      piece.visible = true;
      piece.run(sequence(wait(1.2f), jumpTo(0.7f, board(513, 259), 200)));
    }
    // The pieces land after 1.2 + 0.7 = 1.9 s, within the 2.5 s wait.
    run(sequence(DelayParticle(pieces.front()), wait(2.5f), nextStep()));
  };
  addStep<TaskTap>({.voice = "make it into roll.mp3"},
                   {.target = rollTapSpot, .tapHand = sheetTapHand, .tapped = roll});
}

void Cinnamon_Rolls_L4::addCutting() {
  auto& knife = addParked(workArea(cutPoints.front()), 14, "knife.png");
  auto& knifeTapHand = addTapHand(knife, knife.centre());

  const auto cut = [this, &knife] {
    // Read before the count rises: the four cuts move pieces 0 to 3 by 8, 6, 4 and 2, which widens
    // the gap between neighbours by an even 2.
    const float pieceShift = 8 - 2 * stepProgress;
    pieces[stepProgress++].get().run(sequence(wait(0.5f), moveBy(0.5f, board(pieceShift, 0))));
    const Action then =
        stepProgress < std::ssize(cutPoints)
            ? sequence(moveTo(0.5f, workArea(cutPoints[stepProgress])), hintAgain())
            : sequence(DelayParticle(pieces[kRollCount / 2]), wait(0.5f), putAway({knife}), wait(0.5f), nextStep());
    audio().play("knife_cut.mp3");
    knife.run(sequence(moveTo(0.5f, {knife.position.x, 46 * scaleY1}), then));
  };
  addStep<TaskTap>({.voice = "use knife to cut a roll.mp3", .enter = {knife}},
                   {.target = knife, .tapHand = knifeTapHand, .beckons = &knife, .tapped = cut});
}

}  // namespace whisk
