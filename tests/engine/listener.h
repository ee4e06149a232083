#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace engine::test {

/// A layer that writes down what it hears, like "began 10 20".
class Listener : public Layer {
 public:
  explicit Listener(std::vector<std::string>& diary, std::string name = "") : heard(diary), prefix(std::move(name)) {}

  void touchBegan(Vec2 point) override { write("began", point); }
  void touchMoved(Vec2 point) override { write("moved", point); }
  void touchEnded(Vec2 point) override { write("ended", point); }
  void keyReleased() override { heard.push_back(prefix + "key"); }

 private:
  void write(const char* what, Vec2 point) {
    heard.push_back(prefix + what + ' ' + std::to_string(std::lround(point.x)) + ' ' +
                    std::to_string(std::lround(point.y)));
  }

  std::vector<std::string>& heard;
  std::string prefix;
};

}  // namespace engine::test
