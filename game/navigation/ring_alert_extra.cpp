/*
 * Builds a card over the screen, matches each touch to a choice on it and carries out the answer.
 * `openPopup` sets `AlertIndexEx` before it makes the popup, because `kind` is copied from it
 * during construction and decides which card is built. An answer that ends the popup clears
 * `AlertIndexEx` or turns touches off at once, so that a second tap can't act while the closing is
 * still pending.
 */
#include "game/navigation/ring_alert_extra.h"

#include "game/app/bridge/admob_helper.h"
#include "game/common/effects.h"
#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

constexpr Vec2 kCorner{461, 358};
constexpr Vec2 kLeftAnswer{165, 104};
constexpr Vec2 kRightAnswer{335, 104};
constexpr float kClosingDelay = 0.25f;

Scale squat() { return {minscale1, 0.95f * minscale1}; }
Scale slim() { return {0.95f * minscale1, minscale1}; }

void rateGame() {
  TapSound();
  AdmobHelper::showMoreApps(links::kThisGame);
}

}  // namespace

RingAlertExtra::RingAlertExtra() {
  addDim(180);
  if (kind == ExitAlert) buildExitCard();
  if (kind == SocialAlert) buildSocialCard();
  // A signal that an earlier popup left unread must not pass for this one's.
  everyFrame([this] {
    if (takePopupClosed()) touchesOn = true;
  });
}

Sprite& RingAlertExtra::addCard(std::string_view file) {
  cardSprite = &addProp(*this, board(512, 384), 0, file);
  return *cardSprite;
}

// Needs `addCard` to have run, since `cardSprite` is null until then. Where two choices overlap,
// the one added first wins.
Sprite& RingAlertExtra::addChoice(std::string_view file, Vec2 point, std::function<void(Sprite&)> act) {
  choices.push_back({&addInside(*cardSprite, file, point), std::move(act)});
  return *choices.back().button;
}

void RingAlertExtra::buildExitCard() {
  // `indexScene` is 0 from the title screen on, where the question is about quitting the game.
  // Otherwise it is about leaving the dish, and the rating choice leaves the card open.
  if (indexScene == 0) {
    addCard("Alert_Exit2.png");
    addChoice("BT_no.png", kRightAnswer, [this](Sprite&) { stay(); });
    addChoice("BT_yes.png", kLeftAnswer, [this](Sprite&) { quitGame(); });
  } else {
    addCard("Alert_Exit.png");
    addChoice("BT_close.png", kCorner, [this](Sprite&) { stay(); });
    addChoice("BT_Exit_No_now.png", kLeftAnswer, [this](Sprite&) { leaveDish(); });
    addChoice("BT_Exit_Rateus.png", kRightAnswer, [](Sprite&) { rateGame(); });
  }
  cardSprite->run(pulse(0.2f, 1.1f * minscale1, minscale1));
}

void RingAlertExtra::buildSocialCard() {
  const auto follow = [this](const char* link) { return [this, link](Sprite& button) { followLink(button, link); }; };

  audio().play("popup_open.mp3");
  addCard("social_media_alert.png").scale = 0;
  addChoice("BT_close.png", kCorner, [this](Sprite& button) { closeSocialCard(button); });
  addChoice("BT_facebook.png", {125, 177}, follow(links::kFirstSocial));
  addChoice("BT_twitter.png", {245, 177}, follow(links::kSecondSocial));
  addChoice("BT_youtube.png", {365, 177}, follow(links::kVideos));
  Sprite& privacyButton = addChoice("privacy.png", {245, 77}, follow(links::kPrivacy));

  // Shown for 0.2 of every 0.4 seconds. The endless action runs on this inner picture: on the card
  // itself it would keep `runningActions()` above 0, and no touch would be answered.
  addHidden(privacyButton, "privacy1.png").run(forever(sequence(wait(0.2f), show(), wait(0.2f), hide())));
  cardSprite->run(sequence(wait(0.2f), scaleTo(0.5f, squat()), pulse(0.3f, slim(), minscale1)));
}

void RingAlertExtra::touchBegan(const Touch& touch) {
  if (AlertIndexEx != kind) return;
  if (kind == SocialAlert && cardSprite->runningActions() > 0) return;
  for (const auto& [button, act] : choices) {
    if (button->covers(touch.point)) return act(*button);
  }
}

void RingAlertExtra::stay() {
  TapSound();
  AlertIndexEx = NoAlert;
  after(kClosingDelay, [this] { someDelayToSet(); });
}

void RingAlertExtra::leaveDish() {
  AlertIndexEx = NoAlert;
  // Effects stop before the tap sound, which would otherwise be cut off with them.
  audio().stopEffects();
  TapSound();
  visible = false;
  after(kClosingDelay, [this] { someDelayToSet(); });
  ScreenManager::onLevelSelect();
}

void RingAlertExtra::quitGame() {
  AlertIndexEx = NoAlert;
  audio().stopEffects();
  TapSound();
  isAvail = false;
  AdmobHelper::setValueForCheckScreen("closeApp1");
}

void RingAlertExtra::someDelayToSet() {
  AlertIndexEx = NoAlert;
  close();
}

void RingAlertExtra::followLink(Sprite& button, const char* link) {
  TapSound();
  // Off until the button's pulse is over, so that one tap opens one link. The card stays open.
  touchesOn = false;
  button.run(sequence(pulse(0.2f, 0.9f, 1), wait(0.1f), call([this, link] {
                        touchesOn = true;
                        shell().openUrl(link);
                      })));
}

void RingAlertExtra::closeSocialCard(Sprite& button) {
  TapSound();
  // `AlertIndexEx` goes on naming this card, so touches are turned off instead. The popup outlasts
  // its hidden card by half a second before it signals.
  touchesOn = false;
  button.run(pulse(0.2f, 0.92f, 1));
  cardSprite->run(sequence(wait(0.4f), pulse(0.5f, slim(), squat()), hide(), wait(0.5f), call([this] { close(); })));
}

RingAlertExtra& openPopup(Node& parent, AlertKind kind) {
  AlertIndexEx = kind;
  auto& popup = parent.add<RingAlertExtra>();
  popup.z = kind == SocialAlert ? 105 : 101;
  return popup;
}

}  // namespace whisk
