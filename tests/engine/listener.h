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

  /// Whether it also writes which finger touched: "began 10 20 by 2".
  bool namesFingers = false;

  void touchBegan(const Touch& touch) override { write("began", touch); }
  void touchMoved(const Touch& touch) override { write("moved", touch); }
  void touchEnded(const Touch& touch) override { write("ended", touch); }
  void keyReleased() override { heard.push_back(prefix + "key"); }

 private:
  void write(const char* what, const Touch& touch) {
    heard.push_back(prefix + what + ' ' + std::to_string(std::lround(touch.point.x)) + ' ' +
                    std::to_string(std::lround(touch.point.y)) +
                    (namesFingers ? " by " + std::to_string(touch.finger) : ""));
  }

  std::vector<std::string>& heard;
  std::string prefix;
};

}  // namespace engine::test
