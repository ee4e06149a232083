#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

/// The default window leaves room for its frame and for some of the desktop.
constexpr float kShareOfDisplay = 0.85f;
constexpr const char* kNoDisplay = "there is no display to open a window on";

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Size displaySize(int (*measure)(int display, SDL_Rect*)) {
  SDL_Rect bounds;
  if (measure(0, &bounds) != 0) fail("cannot measure the display");
  return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

Size wideWindowIn(Size room) {
  const float unit = std::floor(kShareOfDisplay * std::min(room.width / 16, room.height / 9));
  return {16 * unit, 9 * unit};
}

Size sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::unique_ptr<Window> Window::offscreen(Size pixels, const ContextAttributes& attributes) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that SDL makes of Ctrl-C.
  std::unique_ptr<Window> window(new Window("offscreen"));
  window->create("", pixels, 0, attributes);
  return window;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, const ContextAttributes& attributes) {
  // A child's first tap should count, also when it is the one that gives the window the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::unique_ptr<Window> window(new Window(nullptr));
  // Where there is no display, SDL falls back on a driver that shows nothing. That will do only if it was asked for.
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  if (!onDisplay() && !(wanted && *wanted)) throw std::runtime_error(kNoDisplay);

  if (options.fullscreen) {
    window->create(options.title, displaySize(SDL_GetDisplayBounds),
                   SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP, attributes);
  } else {
    window->create(options.title, options.size ? *options.size : wideWindowIn(displaySize(SDL_GetDisplayUsableBounds)),
                   SDL_WINDOW_ALLOW_HIGHDPI, attributes);
  }
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  return window;
}

bool Window::onDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "dummy";
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Window::Window(const char* driver) {
  if (SDL_VideoInit(driver) != 0) fail(kNoDisplay);
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (handle) SDL_DestroyWindow(handle);
  SDL_VideoQuit();
}

void Window::create(const std::string& title, Size size, unsigned flags, const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);

  handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                            static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
  if (!handle) fail("cannot open a window");
  context = SDL_GL_CreateContext(handle);
  if (!context) fail("cannot start OpenGL ES 2");
}

Size Window::pixels() const { return sizeOf(handle, SDL_GL_GetDrawableSize); }

Size Window::units() const { return sizeOf(handle, SDL_GetWindowSize); }

void Window::present() { SDL_GL_SwapWindow(handle); }

}  // namespace engine
