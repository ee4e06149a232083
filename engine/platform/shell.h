#pragma once

#include <string>

namespace engine {

/// What the operating system shows for us, outside the game's window.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void openUrl(const std::string& url) = 0;
  virtual void messageBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
