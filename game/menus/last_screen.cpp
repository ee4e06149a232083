/*
 * Shows the dish's photo in a frame that spins in, above buttons for home, store pages and
 * sharing. A press plays out its pulse and then hands a job to one switch. Sharing paints the
 * screen without its menu and popup, replaces the stored dish picture, and goes on to the bridge
 * only if that was written. After 1.5 s the screen brings up either the cached poster or an
 * interstitial, and the poster waits for its turn while another popup is open.
 */
#include "game/menus/last_screen.h"

#include "game/app/bridge/admob_helper.h"
#include "game/common/dish_picture.h"
#include "game/common/stored.h"
#include "game/menus/ring_alert.h"
#include "game/navigation/buttons.h"
#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

constexpr float kCheckInterval = 0.5f;

/// Acts when its pulse has ended, and ignores presses until then.
class PatientButton : public Button {
 public:
  PatientButton(std::string_view file, std::function<void()> act)
      : Button(file, [this, act = std::move(act)] {
          // The pulse is an action on this very button, so a second press within its 0.4 s finds
          // it running and is dropped. Each pulse thus leads to one act.
          if (runningActions() > 0) return;
          TapSound();
          run(sequence(pressPulse(kDip), call(act)));
        }) {}
};

}  // namespace

LastScreen::LastScreen() : MenuScreen(15, kCheckInterval) {
  indexScene = 1;
  if (isAdActive) {
    AdmobHelper::hideAd();
    AdmobHelper::loadAdmob();
  }
  addStretched(*this, "BG_selection.png");
  addPhoto();

  Sprite& titleSprite = addProp(*this, board(512, 610), 21, "title.png");
  titleSprite.scale = 0.5f * minscale1;
  titleSprite.opacity = 0;
  // The fade has no length: the title appears at a stroke after 1 s, when the frame's half-second
  // entry is over.
  titleSprite.run(sequence(wait(1.0f), fadeTo(0, 255)));

  addMenuItem();
  after(1.5f, [this] { CallIntertial(); });
}

void LastScreen::addPhoto() {
  Sprite& photoFrame = addStretched(*this, "whiteFrame.png");
  photoFrame.scale = 0;
  photoFrame.run(together(rotateBy(0.5f, 360), scaleTo(0.5f, {0.95f * scaleX1, 0.95f * scaleY1})));
  // The photo keeps the frame's size, and the frame has the screen's proportions, as the photo does.
  addInside(photoFrame, "whiteFrame.png", Vec2{512, 384}, -1).setTexture(loadDishPicture());
}

void LastScreen::addMenuItem() {
  const auto addButton = [this](std::string_view file, Vec2 place, Job job) {
    addProp<PatientButton>(menu, place, 0, file, [this, job] { DelayTask(job); });
  };
  addButton("BT_Home.png", board(452, 55), Job::Home);
  addButton("BT_Level_MoreApps.png", board(322, 55), Job::MoreGames);
  addButton("BT_Share.png", board(572, 55), Job::Share);
  addButton("BT_Rate.png", board(692, 52), Job::Rate);
}

void LastScreen::DelayTask(Job job) {
  switch (job) {
    case Job::MoreGames:
      AdmobHelper::showMoreApps(links::kDeveloper);
      break;
    case Job::Home:
      menu.enabled = false;
      ScreenManager::onLevelSelect();
      break;
    case Job::Share:
      if (GenerateImage()) after(0.01f, [this] { enableShare(); });
      break;
    case Job::Rate:
      AdmobHelper::showMoreApps(links::kThisGame);
      break;
  }
}

bool LastScreen::GenerateImage() {
  // A popup may have opened during the button's pulse; it belongs in the picture no more than the buttons do.
  std::vector<Node*> leftOut{&menu};
  if (popup() && popup()->visible) leftOut.push_back(popup());

  RenderTexture picture;
  for (Node* node : leftOut) node->visible = false;
  picture.paint({&root()});
  // Shows again only what was hidden above. A popup that was already invisible is not in the list
  // and stays that way.
  for (Node* node : leftOut) node->visible = true;
  return saveDishPicture(picture.snapshot());
}

void LastScreen::enableShare() {
  TouchStatus(true);
  AdmobHelper::ShareImageJNI();
}

void LastScreen::CallIntertial() {
  if (settings().flag(keys::posterCached(settings().number(keys::kLastPoster)))) {
    showPoster();
  } else {
    AdmobHelper::loadChartBoost();
  }
}

void LastScreen::showPoster() {
  if (popup()) return after(kCheckInterval, [this] { showPoster(); });  // One popup at a time.
  TouchStatus(false);
  // Has to be set before the overlay is made, because `RingAlert` reads it in its constructor.
  AlertIndex = CachedPoster;
  auto& poster = add<RingAlert>();
  poster.z = poster.tag = 102;
}

}  // namespace whisk
