#pragma once

#include "game/navigation/menu_screen.h"

namespace whisk {

/// The end of every dish: its photo in a frame, to share.
class LastScreen : public MenuScreen {
 public:
  LastScreen();

 private:
  enum class Job { MoreGames = 1, Home = 2, Share = 3, Rate = 4 };

  void addPhoto();
  void addMenuItem();
  void DelayTask(Job job);
  /// Replaces the picture of the dish with one of this screen. Returns whether it was written.
  bool GenerateImage();
  void enableShare();
  void CallIntertial();
  void showPoster();
};

}  // namespace whisk
