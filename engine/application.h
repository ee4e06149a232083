#pragma once

namespace engine {

/// The drawing surface that a game asks for.
struct ContextAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 0;
  int depthBits = 0;
  int stencilBits = 0;
  int samples = 0;
};

/// A game, as its host sees it.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before the surface, and so the runtime, exists.
  virtual ContextAttributes contextAttributes() const = 0;
  /// The runtime stands. Returns whether the game could start.
  virtual bool launched() = 0;
  virtual void enteredBackground() = 0;
  virtual void enteringForeground() = 0;
};

}  // namespace engine
