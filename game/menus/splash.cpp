/*
 * Runs the title screen. The title and several buttons start outside the board and the items at
 * scale zero; the intro then brings them in on a timetable of waits. Steps such as the squashes
 * and item pulses are jobs that `task` wraps in an action and `DelayTask` carries out. The two
 * voices share `voiceBusy`, which keeps a touch on the title from talking over them. Play turns
 * touches off and opens the dish selection a second later.
 */
#include "game/menus/splash.h"

#include "game/app/bridge/admob_helper.h"
#include "game/navigation/banner_slot.h"
#include "game/navigation/buttons.h"
#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

/// Rocks a node on its bottom edge, for ever.
void swing(Node& node, float seconds, float right, float left) {
  node.anchor = {0.5f, 0};
  // One round takes four times `seconds`: 1.2 s for the picture on the play button, 2 s for the
  // buttons in the corners.
  node.run(forever(
      sequence(rotateTo(seconds, right), rotateTo(seconds, 0), rotateTo(seconds, -left), rotateTo(seconds, 0))));
}

/// Squat, then slim, then itself again, for ever.
Action squash(float share, float secondsBack) {
  const float m = minscale1;
  // The title, with 0.95 and 0.5, takes 0.5 s to reach 95% of its height, 0.5 s to reach 95% of
  // its width and 0.5 s to recover, so 1.5 s a round. The play button, with 0.97 and 0.2, takes
  // 0.9 s.
  return forever(sequence(scaleTo(0.5f, {m, share * m}), pulse(secondsBack, {share * m, m}, m)));
}

}  // namespace

Splash::Splash() : MenuScreen(10) {
  if (isAdActive) {
    AdmobHelper::hideAd();
    AdManage = true;
    addBannerSlot(*this);
  }
  LevelNumber = Dish::None;
  addSprites();
  addMenuItem();
  run(task(Job::Intro));
}

void Splash::addSprites() {
  addStretched(*this, "splash_bg.png");

  title = &addProp(*this, board(536, 1500), 3, "title.png");
  addInside(*title, "title1.png", Vec2{566, 166}).run(forever(flipThrough({"title1.png", "title2.png"}, 0.2f)));

  const std::array places{board(857, 265), board(783, 147), board(507, 195), board(157, 249)};
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i] = &addProp(*this, places[i], 0, numbered("splash_item%d.png", i + 1));
    items[i]->scale = 0;
  }

  playButton = &addProp(*this, board(516, 313), 0, "play.png");
  playButton->scale = 0;
  swing(addInside(*playButton, "play1.png", Vec2{93, 60}), 0.3f, 6, 9);
}

void Splash::addMenuItem() {
  soundButton = &addProp<SoundSwitch>(menu, board(965, 1200), 0, kSwell);
  moreGamesButton = &addMoreGamesButton(menu, board(56, 1200), kSwell);
  rateButton = &addProp<StoreButton>(menu, board(143, -200), 0, "BT_Splash_Rateus.png", links::kThisGame, kSwell);
  infoButton = &addProp<Button>(menu, board(965, 580), 0, "BT_info.png", [this] { onSocial(); });

  swing(*soundButton, 0.5f, 4, 4);
  swing(*moreGamesButton, 0.5f, 4, 4);
  rateButton->run(forever(sequence(scaleTo(0.5f, 0.96f * minscale1), scaleTo(0.2f, minscale1))));
}

void Splash::playIntro() {
  TouchStatus(true);
  title->run(moveTo(0.7f, board(536, 570)));
  for (Sprite* item : items) item->run(sequence(wait(0.3f), scaleTo(0.5f, minscale1)));
  // `voiceBusy` starts out true, so the title stays mute until the welcome is over, at about 1 +
  // 1.88 = 2.88 s.
  after(1.0f, [this] { DelaySound(Voice::Welcome); });
  run(sequence(wait(2.0f), task(Job::TitleSquashes)));
  // A pulse lasts 1 s and the next begins 2 s after the last, so an item is back at full size
  // before it can be picked again. The first comes after the items have grown in, which takes 0.8
  // s.
  run(forever(sequence(wait(2.0f), task(Job::ItemPulses))));
  soundButton->run(sequence(wait(1.0f), moveTo(1.0f, board(965, 650))));
  moreGamesButton->run(sequence(wait(1.0f), moveTo(1.0f, board(56, 650))));
  rateButton->run(sequence(wait(2.0f), moveTo(1.0f, board(143, 120))));
  playButton->run(sequence(wait(1.0f), scaleTo(1.0f, 1.15f * minscale1), wait(4.0f), task(Job::PlaySquashes)));
}

Action Splash::task(Job job) {
  return call([this, job] { DelayTask(job); });
}

void Splash::DelayTask(Job job) {
  switch (job) {
    case Job::Intro:
      playIntro();
      break;
    case Job::PlaySquashes:
      playButton->z = 5;
      playButton->run(squash(0.97f, 0.2f));
      after(1.0f, [this] { TouchStatus(true); });
      break;
    case Job::TitleSquashes:
      title->run(squash(0.95f, 0.5f));
      break;
    case Job::ItemPulses:
      items[chance().below(items.size())]->run(pulse(0.5f, 0.9f * minscale1, minscale1));
      break;
    case Job::VoiceEnds:
      voiceBusy = false;
      break;
  }
}

void Splash::DelaySound(Voice voice) {
  const bool welcome = voice == Voice::Welcome;
  audio().play(welcome ? "welcome_splash.mp3" : "title.mp3");
  voiceBusy = true;
  // The flag clears after a fixed time, not on word from the audio. These lengths have to follow
  // the clips if those change.
  run(sequence(wait(welcome ? 1.88f : 1.35f), task(Job::VoiceEnds)));
}

void Splash::touchBegan(const Touch& touch) {
  const Vec2 point = touch.point;
  // `onPlay` leaves this tag behind, so that a further touch cannot start the way out twice.
  if (playButton->covers(point) && playButton->tag != ArmedTag) {
    onPlay();
  } else if (title->covers(point) && !voiceBusy) {
    DelaySound(Voice::Title);
  }
}

void Splash::onPlay() {
  playButton->tag = ArmedTag;
  audio().play("particle.mp3");
  TouchStatus(false);
  addBurst(*playButton, "comp_star.plist", {88, 85});
  playButton->run(pulse(0.2f, {minscale1, 0.95f * minscale1}, 1.15f * minscale1));
  after(1.0f, ScreenManager::onLevelSelect);
}

void Splash::onSocial() {
  infoButton->run(pressPulse(kSwell));
  showPopup(SocialAlert);
}

void Splash::keyReleased() {
  // The menu is off while a popup is open, so the back key cannot stack a second one.
  if (!menu.enabled) return;
  AdmobHelper::isAvailAd();
  indexScene = 0;
  showPopup(ExitAlert);
}

}  // namespace whisk
