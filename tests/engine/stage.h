/*
 * Fixture for scene tests that need no pixels: it starts a rig with a running scene and lets
 * callbacks leave words in the rig's event list.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tests/support/rig.h"

namespace engine {

// GoogleTest finds this by the argument's namespace, so it must stay in engine, outside test.
inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f; }

/// An empty scene that is running, and a diary for a test's callbacks.
class Stage : public testing::Test {
 protected:
  Stage() { rig.step(); }

  static Scene& nextScene(float fadeSeconds = 0) {
    auto made = std::make_unique<Scene>();
    // Taken before the move, which hands over the pointer and leaves the scene where it is.
    Scene& result = *made;
    director().replaceScene(std::move(made), fadeSeconds);
    return result;
  }
  std::function<void()> note(std::string word) {
    return [this, word] { rig.record("note", word); };
  }
  std::vector<std::string> notes() const { return rig.details("note"); }

  Rig rig;
  // Must follow rig, since members are made in this order and nextScene() needs the director.
  Scene& scene = nextScene();
};

}  // namespace test
}  // namespace engine
