/*
 * Exercises the popups for leaving, rating and social links, from opening to the moment when input
 * works again. A popup is hidden or deaf for a while before it is gone, so the tests press buttons
 * in these gaps and count links, host calls and sounds. The outcome also shows in globals such as
 * RingIndex and LevelNumber.
 */
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

TEST(ExitPopup, InADishItRatesAgainAndAgainAndThenLeaves) {
  FrameRig rig(Screen::Pan_Cake_L1, {.screen = {2400, 1080}});
  rig.pressKey();
  rig.tap(board(100, 400));
  rig.press("BT_Exit_Rateus.png");
  rig.press("BT_Exit_Rateus.png");
  EXPECT_THAT(rig.argumentsOf("showMoreApps"), ElementsAre(links::kThisGame, links::kThisGame));

  const Popup& popup = *rig.find<Popup>();
  rig.press("BT_Exit_No_now.png");
  // Read before another frame runs: the popup is hidden at once, but the object is still there to
  // be looked at.
  EXPECT_FALSE(popup.visible);
  EXPECT_THAT(rig.opened, ElementsAre(Screen::LevelSelect));
  EXPECT_EQ(LevelNumber, Dish::None);
  rig.advance(0.6);
  EXPECT_EQ(RingIndex, NoSignal);
}

TEST(ExitPopup, OnTheTitleNoGoesBackAndYesQuitsOnce) {
  FrameRig rig(Screen::Splash);
  rig.pressKey();
  rig.press("BT_no.png");
  // The popup is already closing after No, so this Yes must not reach the host.
  rig.press("BT_yes.png");
  rig.advance(0.3);
  EXPECT_EQ(rig.popups(), 0);
  EXPECT_EQ(rig.asked("setValueForCheckScreen"), 0u);

  isAvail = true;
  rig.pressKey();
  rig.press("BT_yes.png");
  rig.press("BT_yes.png");
  EXPECT_THAT(rig.argumentsOf("setValueForCheckScreen"), ElementsAre("closeApp1"));
  // Counted over the whole test, in which the popup was opened twice.
  EXPECT_EQ(rig.asked("isAvailAd"), 2u);
  EXPECT_FALSE(isAvail);
}

TEST(ExitPopup, TriesOnlyItsOwnButtonsWhateverTheGlobalsSayAtTheTouch) {
  FrameRig rig(Screen::Splash);
  rig.pressKey();
  AlertIndexEx = SocialAlert;
  rig.advance(0.5);
  rig.press("BT_yes.png");
  rig.press("BT_no.png");
  AlertIndexEx = ExitAlert;
  indexScene = 1;
  rig.tap(board(10, 10));
  // The one sound belongs to the key that opened the popup; the touches made while the globals
  // disagree with it stay silent.
  EXPECT_EQ(rig.heard("playSound.mp3"), 1u);
}

TEST(SocialPopup, OpensOneLinkAtATimeOnceItHasGrownAndThenCloses) {
  FrameRig rig(Screen::Splash);
  rig.press("BT_info.png");
  rig.advance(1.1);
  // At 1.1 seconds the popup is still growing and this press opens nothing, or the first link
  // would be listed twice.
  rig.press("BT_facebook.png");
  rig.advance(0.2);
  for (const char* button : {"BT_facebook.png", "BT_twitter.png", "BT_youtube.png", "privacy.png"}) {
    rig.press(button);
    // A link has just been pressed, so Close is ignored here; the popup has to stay for the next
    // round.
    rig.press("BT_close.png");
    rig.advance(0.5);
  }
  EXPECT_THAT(rig.details("url"),
              ElementsAre(links::kFirstSocial, links::kSecondSocial, links::kVideos, links::kPrivacy));

  rig.press("BT_close.png");
  rig.press("privacy.png");
  rig.advance(1.8);
  EXPECT_EQ(rig.popups(), 1);
  rig.advance(0.1);
  EXPECT_EQ(rig.popups(), 0);
  EXPECT_EQ(rig.details("url").size(), 4u);
  rig.pressKey();
  EXPECT_EQ(rig.popups(), 1);
}

}  // namespace
}  // namespace whisk::test
