/*
 * Plays at random with two fingers and the back key, from several starting screens, while a check
 * after the frames watches the number of popups. Each seed ends with a calm phase that closes what
 * is still open and proves that the screen answers again. The dice are seeded with the loop's
 * number, so a failing round can be repeated from its trace.
 */
#include "engine/graphics/bitmap.h"
#include "game/common/stored.h"
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

/// Somewhere on something that can be seen, but never on the button that quits.
Vec2 temptingPoint(const FrameRig& rig, Random& dice) {
  // The middle of the board is put in first, so the list can't be empty when the dice pick from
  // it.
  std::vector<Vec2> points{board(512, 384)};
  director().runningScene()->forEach([&](Node& node) {
    if (dynamic_cast<Sprite*>(&node) && node.shown()) points.push_back(node.toScreen()(node.centre()));
  });
  const Vec2 point = points[dice.below(points.size())];
  const auto quit = rig.sprites("BT_yes.png");
  return !quit.empty() && quit.front()->covers(point) ? Vec2{} : point;
}

void closePopup(FrameRig& rig) {
  for (const char* button : {"BT_close.png", "BT_no.png", "web_close.png"}) {
    if (!rig.sprites(button).empty()) rig.press(button);
  }
}

TEST(Mischief, NeverOpensTwoPopupsOrLeavesAScreenDeaf) {
  FrameRig rig;
  settings().setNumber(keys::kLastPoster, 1);
  settings().setFlag(keys::posterCached(1), true);
  ASSERT_TRUE(writePng(Bitmap(8, 8), posterFile(1)));
  rig.afterFrame = [&] { ASSERT_LE(rig.popups(), 1); };

  constexpr std::array kStarts{Screen::Splash, Screen::LevelSelect, Screen::Pan_Cake_L1, Screen::Tap_To_Eat,
                               Screen::LastScreen};
  for (unsigned seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    Random dice(seed);
    RingIndex = dice.below(2) ? PopupClosed : NoSignal;  // Left unread by the screen before.
    // Seed 7 starts on entry 7 % 5 = 2, the first pancake scene; fifty seeds give each start ten
    // turns.
    rig.open(kStarts[seed % kStarts.size()]);

    for (int pranks = dice.below(80); pranks > 0; --pranks) {
      const Vec2 first = temptingPoint(rig, dice), second = temptingPoint(rig, dice);
      runtime().input.touchDown(0, first);
      if (dice.below(3) == 0) runtime().input.touchDown(1, second);
      if (dice.below(8) == 0) runtime().input.keyUp();
      runtime().input.touchUp(0, first);
      // The second finger is lifted even when it was not put down, which the game has to bear as
      // well.
      runtime().input.touchUp(1, second);
      rig.advance(dice.between(0.02f, 0.3f));
    }

    // The second round catches a popup that comes up only after the first.
    for (int tries = 0; tries < 2; ++tries) {
      rig.advance(4);
      closePopup(rig);
    }
    rig.advance(3);
    ASSERT_EQ(rig.popups(), 0);
    rig.events.clear();
    rig.pressKey();
    ASSERT_EQ(rig.heard("playSound.mp3"), 1u);
  }
}

}  // namespace
}  // namespace whisk::test
