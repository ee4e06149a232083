#pragma once

#include "engine/platform/shell.h"

namespace engine {

/// The desktop's browser and dialogs. Unless a window is on a display, as it is not in a test, it only logs.
class SystemShell : public Shell {
 public:
  /// Web addresses only. The address reaches the browser as one argument, through no command interpreter.
  void openUrl(const std::string& url) override;
  /// Returns when the player has closed the box.
  void messageBox(const std::string& title, const std::string& text) override;
};

}  // namespace engine
