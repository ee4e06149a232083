/*
 * Opens a window or an offscreen surface through SDL, gives it an OpenGL ES 2 context, and
 * translates between desktop units, surface pixels and the game's screen. Both factories start the
 * video driver in the constructor and then call create, which fixes the screen size that viewport
 * divides by. Drawing and pointer positions both go through viewport, so a tap lands on what is
 * drawn there.
 */
#include "engine/platform/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

/// The default window leaves room for its frame and for some of the desktop.
constexpr float kShareOfDisplay = 0.85f;
constexpr const char* kNoDisplay = "there is no display to open a window on";

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

Size displaySize(int (*measure)(int display, SDL_Rect*)) {
  SDL_Rect bounds;
  if (measure(0, &bounds) != 0) fail("cannot measure the display");
  return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

// Rounds the unit down, not the sides, which keeps both sides whole and the ratio exact. In a room
// of 1920 by 1040 the height decides: 1040 / 9 * 0.85 is 98.2, so the window is 1568 by 882.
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
  const bool driverChosen = isSet("SDL_VIDEODRIVER");
  // Asking for Wayland where it cannot be would only print its library's complaint.
  const bool onlyX11 = !driverChosen && !isSet("XDG_RUNTIME_DIR") && !isSet("WAYLAND_DISPLAY");
  // From here on the destructor cleans up, also when create throws halfway.
  std::unique_ptr<Window> window(new Window(onlyX11 ? "x11" : nullptr));
  // Where there is no display, SDL falls back on a driver that shows nothing. That will do only if it was asked for.
  if (!onDisplay() && !driverChosen) throw std::runtime_error(kNoDisplay);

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
  // The context goes before its window, and the window before the driver. Either is null if create
  // failed before making it.
  if (context) SDL_GL_DeleteContext(context);
  if (handle) SDL_DestroyWindow(handle);
  SDL_VideoQuit();
}

void Window::create(const std::string& title, Size size, unsigned flags, const ContextAttributes& attributes) {
  // SDL chooses the window's pixel format by these attributes, so they must be set before the
  // window is made.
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
  // Takes the drawable size, not the size asked for: at double density, a window of 800 by 450
  // units has 1600 by 900 pixels.
  screenSize = sizeOf(handle, SDL_GL_GetDrawableSize);
}

// Scales the screen by the tighter side and centres it. A screen of 1600 by 900 on a surface of
// 1600 by 1000 keeps its scale and gets a bar of 50 pixels above and below.
Rect Window::viewport() const {
  const Size surface = sizeOf(handle, SDL_GL_GetDrawableSize);
  const float zoom = std::min(surface.width / screenSize.width, surface.height / screenSize.height);
  const float width = std::round(screenSize.width * zoom);
  const float height = std::round(screenSize.height * zoom);
  return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width, height};
}

Vec2 Window::mousePoint(int x, int y) const {
  // The mouse is measured in window units, not in pixels. Shares of the window are the same in
  // both.
  const Size units = sizeOf(handle, SDL_GetWindowSize);
  return touchPoint(static_cast<float>(x) / units.width, static_cast<float>(y) / units.height);
}

Vec2 Window::touchPoint(float across, float down) const {
  const Size surface = sizeOf(handle, SDL_GL_GetDrawableSize);
  const Rect view = viewport();
  // Shares count from the top, but the screen counts from the bottom, hence 1 - down. With a
  // screen 900 high on a surface 1000 high, a share of 0.25 is 750 on the surface and 700 on the
  // screen; 0.02 lies in the upper bar and is held at 900.
  return {std::clamp((across * surface.width - view.x) / view.width, 0.f, 1.f) * screenSize.width,
          std::clamp(((1 - down) * surface.height - view.y) / view.height, 0.f, 1.f) * screenSize.height};
}

void Window::present(const std::function<void()>& draw) {
  const Rect view = viewport();
  glViewport(static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
             static_cast<int>(view.height));
  draw();
  SDL_GL_SwapWindow(handle);
}

}  // namespace engine
