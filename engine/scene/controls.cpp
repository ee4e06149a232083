/*
 * Turns the touches that controls receive into button presses and sideways scrolling. A button is
 * enlarged while held and calls its handler after a lift inside it. A scroll view moves its
 * content with the finger and measures the speed in update, which then carries the glide after the
 * lift.
 */
#include "engine/scene/controls.h"

#include <utility>

namespace engine {
namespace {

/// A small child's tap wanders: it becomes a drag only after this share of the view's height.
constexpr float kTapSlack = 0.03f;
/// How quickly a glide dies down, and how quickly the measured speed follows the finger, per second.
constexpr float kFriction = 3;
constexpr float kSpeedFollow = 25;

}  // namespace

Button::Button(std::string_view file, std::function<void()> handler) : Sprite(file), onPress(std::move(handler)) {}

bool Button::press(Vec2 point) {
  if (!covers(point)) return false;
  zoom(1 + pressZoom);
  return true;
}

void Button::release(Vec2 point) {
  abandon();
  if (covers(point)) onPress();
}

// Undoes the zoom of press by the inverse factor, so pressZoom must not change while the button is
// held.
void Button::abandon() { zoom(1 / (1 + pressZoom)); }

void Button::zoom(float factor) { scale = {scale.x * factor, scale.y * factor}; }

ScrollView::ScrollView(Size viewSize, float contentWidth) : content(add<Node>()) {
  size = viewSize;
  content.size = {contentWidth, viewSize.height};
  anchor = content.anchor = {};
}

bool ScrollView::press(Vec2 point) {
  if (!covers(point)) return false;
  hold = Hold::Resting;
  fingerX = point.x;
  speed = 0;
  return true;
}

bool ScrollView::drag(Vec2 point) {
  if (hold == Hold::Resting && std::abs(point.x - fingerX) < kTapSlack * size.height) return false;
  hold = Hold::Dragging;
  const float distance = point.x - std::exchange(fingerX, point.x);
  draggedThisFrame += distance;
  scrollBy(distance);
  return true;
}

void ScrollView::release(Vec2) { abandon(); }

void ScrollView::abandon() { hold = Hold::None; }

void ScrollView::update(float seconds) {
  const float dragged = std::exchange(draggedThisFrame, 0.f);
  // A drag in the same frame as the lift still counts towards the speed; the glide starts a frame
  // later.
  if (hold == Hold::None && dragged == 0) {
    scrollBy(speed * seconds);
    speed *= std::exp(-kFriction * seconds);
  } else if (seconds > 0) {
    speed = std::lerp(dragged / seconds, speed, std::exp(-kSpeedFollow * seconds));
  }
}

void ScrollView::scrollBy(float distance) {
  // A view 800 wide with content of 2000 lets x run from -1200 to 0. Content narrower than the
  // view stays at 0.
  content.position.x = std::clamp(content.position.x + distance, std::min(size.width - content.size.width, 0.f), 0.f);
}

}  // namespace engine
