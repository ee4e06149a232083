/*
 * Turns goals on the screen into touches of one numbered finger. The finger's place is set while
 * it is down and empty otherwise: press sets it, moveTowards advances it by a stride, and lift or
 * loseLift clears it.
 */
#include "tests/autoplay/finger.h"

#include <utility>

namespace whisk::test {
namespace {

constexpr float kPointsPerSecond = 960;

/// The nearest whole pixel of the screen.
Vec2 onScreen(Vec2 point) {
  const Rect screen = wholeScreen();
  return {std::round(std::clamp(point.x, 0.f, screen.width - 1)),
          std::round(std::clamp(point.y, 0.f, screen.height - 1))};
}

}  // namespace

Rect wholeScreen() { return {0, 0, director().visibleSize.width, director().visibleSize.height}; }

bool Finger::press(Vec2 point) {
  lift();
  point = onScreen(point);
  if (leavesDish(point)) {
    rig.step();
    return false;
  }
  place = point;
  rig.touchDown(point, id);
  return true;
}

bool Finger::moveTowards(Vec2 goal) {
  goal = onScreen(goal);
  const Vec2 way = goal - *place;
  // The finger must be down, as place is read unchecked above. With frames of 1/60 s a stride is
  // 960 / 60 = 16 points, times minscale1.
  const float stride = kPointsPerSecond * static_cast<float>(rig.frameTime) * minscale1;
  place = way.length() <= stride ? goal : onScreen(*place + way * (stride / way.length()));
  rig.touchMove(*place, id);
  return place == goal;
}

void Finger::slideTo(Vec2 goal) {
  while (down() && !moveTowards(goal)) {
  }
}

void Finger::lift() {
  // Emptying place in the same step makes a second lift do nothing, which also covers a tap whose
  // press was refused.
  if (const auto last = std::exchange(place, std::nullopt)) rig.touchUp(*last, id);
}

void Finger::loseLift(int newNumber) {
  place.reset();
  id = newNumber;
}

void Finger::tap(Vec2 point) {
  press(point);
  lift();
}

bool Finger::leavesDish(Vec2 point) const {
  const std::string ownButton = numbered("BT_selection%d.png", static_cast<int>(dish));
  bool leaves = false;
  director().runningScene()->forEach([&](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || !sprite->shown() || !sprite->covers(point)) return;
    const std::string& picture = sprite->picture();
    // Sprites that lie beneath others count too, since the drawing order is not considered.
    leaves |= picture == "BT_Home.png" || picture == "BT_Exit_No_now.png" || picture == "BT_yes.png" ||
              (picture.starts_with("BT_selection") && picture != ownButton);
  });
  return leaves;
}

}  // namespace whisk::test
