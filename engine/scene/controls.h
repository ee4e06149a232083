#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace engine {

/// Something that claims the touch that begins on it, so that no layer hears that touch.
class Control {
 public:
  virtual ~Control() = default;

  /// A control ignores the player while it, or a control that it lies in, is disabled or hidden.
  bool enabled = true;

  /// The finger that holds it, if any.
  std::optional<int> holder() const { return finger; }

 protected:
  friend class Input;

  /// Returns whether the control takes the touch. The controls that it lies in are then asked too.
  virtual bool press(Vec2 /*point*/) { return false; }
  /// Returns whether the control wants the touch for itself alone from now on.
  virtual bool drag(Vec2 /*point*/) { return false; }
  virtual void release(Vec2 /*point*/) {}
  /// The touch has gone elsewhere.
  virtual void abandon() {}
  /// Another finger has come down on the control while it is held, and takes it over if this returns true. Some
  /// platforms lose a lift on the way, and a control would otherwise wait for a finger that is gone. The old finger's
  /// touch then counts for nothing.
  virtual bool takeOver(Vec2 /*point*/) { return false; }

 private:
  std::optional<int> finger;
};

/// A picture that acts when a finger that came down on it is lifted inside it.
class Button : public Sprite, public Control {
 public:
  Button(std::string_view file, std::function<void()> handler);

  /// How much the button grows while it is held, as a share of its size.
  float pressZoom = 0;

 private:
  bool press(Vec2 point) override;
  void release(Vec2 point) override;
  void abandon() override;
  bool takeOver(Vec2 point) override { return covers(point); }
  void zoom(float factor);

  std::function<void()> onPress;
};

/// Buttons that are switched on and off together.
class Menu : public Node, public Control {};

/// A screen-wide strip that scrolls sideways under the finger, glides on after a flick and stops at its ends.
class ScrollView : public Node, public Control {
 public:
  ScrollView(Size viewSize, float contentWidth);

  /// The parent of all that scrolls.
  Node& content;

 private:
  bool press(Vec2 point) override;
  bool drag(Vec2 point) override;
  void release(Vec2 point) override;
  void abandon() override;
  bool takeOver(Vec2 point) override { return press(point); }
  void update(float seconds) override;
  void scrollBy(float distance);

  enum class Hold { None, Resting, Dragging };
  Hold hold = Hold::None;
  float fingerX = 0;
  float draggedThisFrame = 0;
  float speed = 0;
};

}  // namespace engine
