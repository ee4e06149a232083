#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  /// In the desktop's units. Default: 16:9, as large as sits well on the display.
  std::optional<Size> size;
  /// Takes the whole display, whatever `size` says.
  bool fullscreen = false;
};

/// A surface to draw on, with its OpenGL ES context current.
class Window {
 public:
  /// A surface that needs no display. Throws `std::runtime_error` if there can be none.
  static std::unique_ptr<Window> offscreen(Size pixels, const ContextAttributes& attributes = {});
  /// A window of fixed size on the display. Throws `std::runtime_error` if there can be none.
  static std::unique_ptr<Window> open(const WindowOptions& options, const ContextAttributes& attributes);
  /// Whether there is a window that somebody can see.
  static bool onDisplay();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The size of the game's screen, which on a dense display is more than the window's size on the desktop. It never
  /// changes: if the desktop forces another size on the window, the screen is scaled to fit.
  Size pixels() const { return screenSize; }
  /// The point of the screen under the mouse. Like a finger, a dragging mouse stops at the edge.
  Vec2 mousePoint(int x, int y) const;
  /// The same from shares of the window, measured from its upper left.
  Vec2 touchPoint(float across, float down) const;
  /// Draws a frame and shows it.
  void present(const std::function<void()>& draw);

 private:
  /// Starts the named video driver, or the best one if null.
  explicit Window(const char* driver);
  void create(const std::string& title, Size size, unsigned flags, const ContextAttributes& attributes);
  /// Where on the surface the screen lies.
  Rect viewport() const;

  Size screenSize;
  SDL_Window* handle = nullptr;
  void* context = nullptr;
};

}  // namespace engine
