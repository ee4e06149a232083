/*
 * Opens web pages and message boxes through SDL, and writes to the log what cannot be shown.
 */
#include "engine/platform/system_shell.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/platform/window.h"

namespace engine {

void SystemShell::openUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    logLine("Cannot open " + url + ": not a web address");
  } else if (!Window::onDisplay()) {
    logLine("Cannot open " + url + ": there is no display");
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    logLine("Cannot open " + url + ": " + SDL_GetError());
  }
}

void SystemShell::messageBox(const std::string& title, const std::string& text) {
  // Logged first, because the box holds up the caller until it is closed, and without a display
  // the log is all there is.
  logLine(text.empty() ? title : title + ": " + text);
  if (Window::onDisplay()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
  }
}

}  // namespace engine
