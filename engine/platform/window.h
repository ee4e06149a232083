#pragma once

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

  /// The size of the surface, which on a dense display is more than the window's size on the desktop.
  Size pixels() const;
  /// The size on the desktop, in the units in which the mouse moves.
  Size units() const;
  /// Shows what has been drawn.
  void present();

 private:
  /// Starts the named video driver, or the best one if null.
  explicit Window(const char* driver);
  void create(const std::string& title, Size size, unsigned flags, const ContextAttributes& attributes);

  SDL_Window* handle = nullptr;
  void* context = nullptr;
};

}  // namespace engine
