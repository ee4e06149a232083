#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what is on screen. Its space is the screen's, in pixels.
class Scene : public Node {};

/// A screen-wide node that hears the player. Every layer hears every touch that no control has claimed, the topmost
/// layer first; of fingers that move at the same time it hears the first.
class Layer : public Node {
 public:
  bool touchesOn = true;

  virtual void touchBegan(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void keyReleased() {}
};

}  // namespace engine
