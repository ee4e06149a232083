#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"

namespace engine {

/// A surface to draw on, with its OpenGL ES context current.
class Window {
 public:
  /// A surface that needs no display. Throws `std::runtime_error` if there can be none.
  static std::unique_ptr<Window> offscreen(Size pixels, const ContextAttributes& attributes = {});

  virtual ~Window() = default;
};

}  // namespace engine
