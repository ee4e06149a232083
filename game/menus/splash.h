#pragma once

#include "game/navigation/menu_screen.h"

namespace whisk {

/// The title screen.
class Splash : public MenuScreen {
 public:
  Splash();

  void touchBegan(const Touch& touch) override;
  void keyReleased() override;

 private:
  enum class Job { PlaySquashes = 2, TitleSquashes = 3, ItemPulses = 4, VoiceEnds = 6, Intro = 21 };
  enum class Voice { Welcome = 4, Title = 5 };

  void addSprites();
  void addMenuItem();
  void playIntro();
  void DelayTask(Job job);
  void DelaySound(Voice voice);
  /// An action that does a job.
  Action task(Job job);
  void onPlay();
  void onSocial();

  Sprite* title;
  std::array<Sprite*, 4> items;
  Sprite* playButton;
  Button* soundButton;
  Button* moreGamesButton;
  Button* rateButton;
  Button* infoButton;
  /// The title does not speak over a voice, nor before the welcome.
  bool voiceBusy = true;
};

}  // namespace whisk
