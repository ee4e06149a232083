#pragma once

#include "game/navigation/popup.h"

namespace whisk {

/// The question before leaving a dish or the game, or the card of social links, as `AlertIndexEx` and `indexScene`
/// say when it is made. It answers only while `AlertIndexEx` still names it.
class RingAlertExtra : public Popup {
 public:
  RingAlertExtra();

  void touchBegan(const Touch& touch) override;

 private:
  /// A picture on the card that acts as soon as it is touched.
  struct Choice {
    Sprite* button;
    std::function<void(Sprite&)> act;
  };

  Sprite& addCard(std::string_view file);
  Sprite& addChoice(std::string_view file, Vec2 point, std::function<void(Sprite&)> act);
  void buildExitCard();
  void buildSocialCard();

  void stay();
  void leaveDish();
  void quitGame();
  void someDelayToSet();
  void followLink(Sprite& button, const char* link);
  void closeSocialCard(Sprite& button);

  const AlertKind kind = AlertIndexEx;
  Sprite* cardSprite = nullptr;
  /// In the order in which a touch tries them.
  std::vector<Choice> choices;
};

RingAlertExtra& openPopup(Node& parent, AlertKind kind);

}  // namespace whisk
