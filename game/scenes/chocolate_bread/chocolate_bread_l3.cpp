/*
 * Plays one of two visits to the same tray, chosen by `isCutScreen`: a single pour of batter, or a
 * loaf that a knife cuts six times. The slicing is one step whose taps are counted in
 * `stepProgress`, and that count picks the cut, its pictures and the knife's next place.
 */
#include "game/scenes/chocolate_bread/chocolate_bread.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {
namespace {

// Of the work area: where the knife waits before each cut, and where that cut sparkles.
constexpr std::array<Vec2, 6> cutPoints{{{416, 343}, {480, 343}, {544, 343}, {610, 343}, {671, 343}, {738, 343}}};
// Goes by the same index as `cutPoints`. Another cut needs an entry in both and its own line and
// indication pictures.
constexpr std::array<Vec2, 6> sparklePoints{{{341, 365}, {405, 365}, {469, 365}, {530, 365}, {596, 365}, {663, 365}}};

}  // namespace

void Chocolate_Bread_L3::addSprites() {
  auto& tray = addProp("zb3_tray.png", workArea(505, 347));
  if (isCutScreen) {
    addSlicing(tray);
  } else {
    addPouring(tray);
  }
  endDelay = 0;
}

void Chocolate_Bread_L3::addPouring(Sprite& tray) {
  auto& batter = addLayer(tray, "zb3_tray_chocolate_mix.png", Appears::ByGrowing);
  auto& bowl = addParked<IngredientBowl>(board(831, 580), 0, "bowl.png", "zb2_ani4.png");
  bowl.resize(0.5f);
  // There is no mixing bowl in this scene, so the drop zone is moved to the tray.
  dropZone->position = workArea(503, 450);

  addStep<BowlPour>(
      {.voice = "add batter in mold.mp3", .enter = {bowl}, .hand = board(824, 708), .dropHand = board(490, 617)},
      {.bowl = bowl, .fills = batter, .at = workArea(505, 600), .depths{.held = 15, .dropped = 5}, .stars = &tray});
}

void Chocolate_Bread_L3::addSlicing(Sprite& tray) {
  addInside(tray, "zb4_bread.png");
  Nodes cutLines;
  Nodes guideLines;
  for (int number = 1; number <= std::ssize(cutPoints); ++number) {
    cutLines.push_back(addHidden(tray, numbered("zb4_bread_line%d.png", number)));
    guideLines.push_back(addInside(tray, numbered("zb4_bread_indication%d.png", number)));
  }
  auto& knife = addParked(workArea(cutPoints.front()), 0, "knife.png");
  auto& tapHand = addTapHand(knife, knife.centre());

  const auto slice = [this, &tray, &knife, cutLines, guideLines] {
    const int cut = stepProgress++;
    const auto through = [this, cut, cutLine = cutLines[cut], guideLine = guideLines[cut]] {
      cutLine.get().visible = true;
      guideLine.get().visible = false;
      starBurst(*this, workArea(sparklePoints[cut])).scale = 0.5f * minscale1;
    };
    const Action then =
        stepProgress < std::ssize(cutPoints)
            ? sequence(jumpTo(0.5f, workArea(cutPoints[stepProgress]), 100), hintAgain())
            : sequence(call([&knife] { CommonExitEffect(knife, ScreenSide::Right); }), DelayParticle(tray), nextStep());
    audio().play("knife_cut.mp3");
    // Only the height changes on the way down. The cut line and sparkle wait until the knife is
    // through.
    knife.run(sequence(moveTo(1.0f, {knife.position.x, 60 * scaleY1}), call(through), then));
  };
  addStep<TaskTap>({.voice = "use knife to cut bread.mp3", .enter = {knife}},
                   {.target = knife, .tapHand = tapHand, .beckons = &knife, .tapped = slice});
}

}  // namespace whisk
