#pragma once

#include <gtest/gtest.h>

#include "game/scenes/steps/chain_step_scene.h"
#include "tests/autoplay/player.h"

namespace whisk::test {

/// One chain scene on stage, with a careful player at hand.
struct ChainRig : GameRig {
  explicit ChainRig(Screen screen, Size screenSize = kBoard) : GameRig({.screen = screenSize}) { open(screen); }

  /// Something that must come true so many seconds after a timeline's start, and not before.
  struct Moment {
    double time;
    std::string what;
    std::function<bool()> holds;
  };

  /// Lets time pass and checks when each moment first holds, counting from the present.
  void expectTimeline(std::vector<Moment> moments) {
    const double start = now;
    const auto passed = [&](const Moment& moment) {
      if (!moment.holds()) return false;
      EXPECT_NEAR(now - start, moment.time, 0.07) << moment.what;
      return true;
    };
    runUntil([&] {
      std::erase_if(moments, passed);
      return moments.empty();
    });
    for (const Moment& moment : moments) ADD_FAILURE() << "never: " << moment.what;
  }

  /// The next time that a sound starts, once or as a loop.
  Moment heard(double time, const std::string& file) {
    const auto count = [this, file] { return times("sound", file).size() + times("loop", file).size(); };
    return {time, file, [count, before = count()] { return count() > before; }};
  }
  Moment seen(double time, const std::string& picture) {
    return {time, picture, [this, picture] { return shows(picture); }};
  }
  Moment nextStep(double time) {
    return {time, "next step", [this, before = scene().currentStep] { return scene().currentStep > before; }};
  }
  Moment touchesOn(double time) {
    return {time, "touches on", [this] { return scene().touchesOn; }};
  }
  Moment silence(double time) {
    return {time, "loop ends", [this, looped = false]() mutable {
              looped |= !loops.empty();
              return looped && loops.empty();
            }};
  }
  /// A tool has slid out to the right from its rest point.
  static Moment gone(double time, const Tool& tool) {
    return {time, "tool gone", [&tool] { return tool.position.x > tool.rest.x + board(999, 0).x; }};
  }

  StepScene& scene() const { return player.scene(); }
  /// What the running step wants touched.
  Tool& tool() const { return dynamic_cast<Tool&>(scene().gesture()->handles().front().get()); }
  bool shows(std::string_view picture) const { return std::ranges::any_of(sprites(picture), &Node::shown); }
  bool showsTapHand() const { return shows("Indication_Hand_Anim_1.png") || shows("Indication_Hand_Anim_2.png"); }

  /// Picks the step's tool and drops it on its target with one move.
  void dropTool() {
    const Vec2 target = scene().gesture()->target().centre();
    touchDown(tool().position);
    touchMove(target);
    touchUp(target);
  }
  /// Makes so many moves, all but on the spot.
  void rub(Vec2 point, int moves) {
    for (int move = 0; move < moves; ++move) touchMove(point + Vec2{0, (wiggle = !wiggle) ? 1.f : 0.f});
  }

  Player player{*this};

 private:
  bool wiggle = false;
};

}  // namespace whisk::test
