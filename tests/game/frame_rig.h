#pragma once

#include <gmock/gmock.h>

#include "game/app/bridge/build_settings.h"
#include "game/navigation/banner_slot.h"
#include "game/navigation/popup.h"
#include "game/navigation/setting_panel.h"
#include "tests/support/game_rig.h"

namespace whisk::test {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") { return (arg - board(x, y)).length() < 0.1f; }

/// A cooking scene with nothing to cook.
struct EmptyKitchen : Layer {
  EmptyKitchen() { addBannerSlot(*this); }
  SettingPanel& panel = SetttingPanel(*this);
};

/// The game with its real menus and tasting scene, and an empty kitchen for every other screen.
struct FrameRig : GameRig {
  explicit FrameRig(RigOptions options = {}) : GameRig(std::move(options), Launch::Later) {
    for (int number = 0; number <= static_cast<int>(Screen::PastaScreen3); ++number) {
      const auto screen = static_cast<Screen>(number);
      const bool real = screen <= Screen::LastScreen || screen == Screen::Tap_To_Eat;
      auto& factory = screenFactories[screen].createScene;
      factory = [this, screen, make = real ? factory : createScene<EmptyKitchen>] {
        opened.push_back(screen);
        return make();
      };
    }
    launch();
  }

  /// Opens a screen and forgets all that went before.
  explicit FrameRig(Screen screen, RigOptions options = {}) : FrameRig(std::move(options)) {
    events.clear();
    open(screen);
    opened.clear();
  }

  void press(std::string_view picture) { tap(sprite(picture)); }
  std::size_t heard(std::string_view sound) const { return times("sound", sound).size(); }
  std::size_t asked(std::string_view method) const { return times("host", method).size(); }

  /// The first argument of every call of one of the activity's methods.
  std::vector<std::string> argumentsOf(std::string_view method) const {
    std::vector<std::string> found;
    for (const auto& event : events) {
      if (event.kind == "host" && event.detail == method) found.push_back(event.arguments.at(0));
    }
    return found;
  }

  int popups() const {
    int count = 0;
    director().runningScene()->forEach([&](Node& node) { count += dynamic_cast<Popup*>(&node) != nullptr; });
    return count;
  }

  /// The screens that have been set up, in order.
  std::vector<Screen> opened;
};

}  // namespace whisk::test
