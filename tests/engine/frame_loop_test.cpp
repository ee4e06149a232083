/*
 * Runs the real frame loop on SDL's offscreen driver and feeds it through SDL's own event queue. A
 * test's script is set up as the game launches and pushes events from within the running scene;
 * the listener writes what reaches the scene into `heard`, which is compared once the loop has
 * returned. SDL counts y from the top and the game from the bottom, so in a window 200 high, y 50
 * is heard as 150.
 */
#include "engine/platform/frame_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/listener.h"
#include "tests/support/deadline.h"
#include "tests/support/environment.h"
#include "tests/support/rig.h"

namespace engine::test {
namespace {

using namespace testing;

// SDL copies the event into its queue, so a local one will do.
void push(SDL_Event event) { SDL_PushEvent(&event); }
void windowEvent(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
void key(Uint32 type, SDL_Keycode code) { push({.key = {.type = type, .keysym = {.sym = code}}}); }
void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
  push({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
}
// Touches are given in fractions of the window, not in pixels as for the mouse: 0.5, 0.25 is heard
// as 200 150.
void finger(Uint32 type, float x, float y, SDL_TouchID device = 1, SDL_FingerID id = 0) {
  push({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
}

/// What each finger did, from lines such as "began 10 20 by 2", by the finger's number.
std::map<int, std::vector<std::string>> byFinger(const std::vector<std::string>& heard) {
  std::map<int, std::vector<std::string>> paths;
  for (const std::string& line : heard) {
    // The 4 skips " by " itself, so "began 10 20 by 2" files "began 10 20" under 2. The lines must
    // name their fingers, so `namesFingers` has to be set before the game is played.
    const auto by = line.rfind(" by ");
    paths[std::stoi(line.substr(by + 4))].push_back(line.substr(0, by));
  }
  return paths;
}

/// The real frame loop in real time, on a surface of 400 x 200 that never waits for a display.
class Loop : public Test, Application {
 protected:
  /// Runs a game whose scene hears everything and is set up by `script`. Returns the seconds from launch to end.
  /// A script that never ends the game fails the test: the window is closed for it.
  double play(std::function<void(Scene&)> script) {
    // Must be stored before `runGame`, which calls `launched` and so the script, and returns only
    // when the game has ended.
    setUp = std::move(script);
    const Deadline deadline("the scene's script to end the game", RealSeconds(15), [] { push({.type = SDL_QUIT}); });
    runGame(*this, {.window = {.size = Size{400, 200}}, .assetFolder = folder.path, .writableFolder = folder.path});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
  }

  /// Sends events in the first frame and closes the window soon after.
  void send(const std::function<void()>& events) {
    // The wait gives the loop time to deliver the events before the window closes. Capturing by
    // reference is fine, as `play` does not return before the scene is done.
    play([&](Scene& scene) { scene.run(sequence(call(events), wait(0.1f), call([] { push({.type = SDL_QUIT}); }))); });
  }

  std::vector<std::string> heard;
  bool starts = true;
  /// Whether `heard` says which finger touched.
  bool namesFingers = false;

 private:
  ContextAttributes contextAttributes() const override { return {}; }
  bool launched() override {
    auto scene = std::make_unique<Scene>();
    scene->add<Listener>(heard).namesFingers = namesFingers;
    // Taken just before the script, so the time SDL needs to start is not counted.
    launch = std::chrono::steady_clock::now();
    setUp(*scene);
    director().replaceScene(std::move(scene));
    return starts;
  }
  void enteredBackground() override {
    heard.push_back("background");
    // Stops the scene's time, so its waits stand still until the foreground is back.
    director().framesRunning = false;
  }
  void enteringForeground() override {
    heard.push_back("foreground");
    director().framesRunning = true;
  }

  ScratchFolder folder;
  // As members, both are in place before a test's body starts SDL.
  Variable video{"SDL_VIDEODRIVER", "offscreen"};
  Variable sound{"SDL_AUDIODRIVER", "dummy"};
  std::function<void(Scene&)> setUp;
  std::chrono::steady_clock::time_point launch;
};

TEST_F(Loop, TheLeftButtonAndRealTouchesAreTheFinger) {
  send([] {
    // None of the first three may be heard: a right button, a mouse event that SDL makes from a
    // touch, and a touch that it makes from the mouse. Otherwise one press could count twice.
    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    // Outside the window, so it is held to the edge: 900 becomes 400, and -30 becomes the top,
    // 200.
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 900, .y = -30}});
    mouse(SDL_MOUSEBUTTONUP, 10, 200);
    finger(SDL_FINGERDOWN, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 0.25f, 0.5f);
  });
  EXPECT_THAT(heard, ElementsAre("began 100 150", "moved 400 200", "ended 10 0", "began 200 150", "ended 100 100"));
}

// Both screens have a finger 0, so a finger is known by its screen and number together. The mouse
// and the second finger of the first screen begin at the same point, so only the number heard can
// tell them apart.
TEST_F(Loop, TwoFingersOfOneTouchScreenOneOfAnotherAndTheMouseAreHeardAsFourFingersEachOnItsOwnPath) {
  namesFingers = true;
  play([](Scene& scene) {
    const auto down = [] {
      finger(SDL_FINGERDOWN, 0.25f, 0.25f, 1, 0);
      mouse(SDL_MOUSEBUTTONDOWN, 200, 50);
      finger(SDL_FINGERDOWN, 0.75f, 0.75f, 2, 0);
      finger(SDL_FINGERDOWN, 0.5f, 0.25f, 1, 1);
    };
    const auto move = [] {
      finger(SDL_FINGERMOTION, 0.5f, 0.5f, 2, 0);
      push({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 20}});
      finger(SDL_FINGERMOTION, 0.25f, 0.5f, 1, 0);
      finger(SDL_FINGERMOTION, 0.75f, 0.25f, 1, 1);
    };
    const auto lift = [] {
      mouse(SDL_MOUSEBUTTONUP, 310, 20);
      finger(SDL_FINGERUP, 0.6f, 0.5f, 2, 0);
      finger(SDL_FINGERUP, 0.1f, 0.9f, 1, 0);
      finger(SDL_FINGERUP, 0.9f, 0.1f, 1, 1);
    };
    // The waits put down, move and lift into different frames.
    scene.run(sequence(call(down), wait(0.05f), call(move), wait(0.05f), call(lift), wait(0.05f),
                       call([] { director().end(); })));
  });
  // The numbers given to the fingers are left open; only the four paths must be whole and
  // separate.
  EXPECT_THAT(byFinger(heard),
              UnorderedElementsAre(Pair(_, ElementsAre("began 100 150", "moved 100 100", "ended 40 20")),
                                   Pair(_, ElementsAre("began 200 150", "moved 300 150", "ended 360 180")),
                                   Pair(_, ElementsAre("began 200 150", "moved 300 180", "ended 310 180")),
                                   Pair(_, ElementsAre("began 300 50", "moved 200 100", "ended 240 100"))));
}

TEST_F(Loop, AWindowForcedToAnotherSizeHasTheScreenScaledIntoItsMiddle) {
  send([] {
    // The 400 x 200 screen is doubled to 800 x 400, which leaves 100 free above and below. The
    // press at 200, 200 is then at 100, 50 from the screen's top left, heard as 100 150.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
  });
  EXPECT_THAT(heard, ElementsAre("began 100 150"));
}

TEST_F(Loop, OnlyEscapeAndBackAreKeys) {
  send([] {
    // Each key goes down and up, but Escape and Back must be heard once each, and the others not
    // at all.
    for (const SDL_Keycode code : {SDLK_SPACE, SDLK_ESCAPE, SDLK_LALT, SDLK_AC_BACK}) {
      key(SDL_KEYDOWN, code);
      key(SDL_KEYUP, code);
    }
  });
  EXPECT_THAT(heard, ElementsAre("key", "key"));
}

TEST_F(Loop, LosingTheFocusEndsTheTouchButIsNotTheBackground) {
  send([] {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Restored without having been minimised, so no "foreground" may be heard.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
  });
  EXPECT_THAT(heard, ElementsAre("began 100 150", "ended 100 150"));
}

TEST_F(Loop, MinimisedItIdlesUntilRestored) {
  int turns = 0;
  // Posts itself again on each turn, and the fifth turn restores the window. It shows that posted
  // work still runs while the game is minimised.
  std::function<void()> countTurn = [&] { ++turns < 5 ? post(countTurn) : windowEvent(SDL_WINDOWEVENT_RESTORED); };
  const double seconds = play([&](Scene& scene) {
    const auto minimise = [&] {
      windowEvent(SDL_WINDOWEVENT_MINIMIZED);
      // The second one must not be heard as another trip to the background.
      windowEvent(SDL_WINDOWEVENT_MINIMIZED);
      post(countTurn);
    };
    scene.run(sequence(call([] { mouse(SDL_MOUSEBUTTONDOWN, 100, 50); }), wait(0.1f), call(minimise), wait(0.1f),
                       call([] { director().end(); })));
  });
  EXPECT_THAT(heard, ElementsAre("began 100 150", "background", "foreground", "ended 100 150"));
  // The scene's own waits make up only 0.2 s. The rest must come from the five turns in the
  // background, so the loop has to rest between them; at 60 turns a second they would take less
  // than 0.1 s.
  EXPECT_GT(seconds, 0.5);
}

TEST_F(Loop, KeepsToTheGamesFrameRateAndToRealTime) {
  int frames = 0;
  const double seconds = play([&](Scene& scene) {
    director().frameInterval = 1.0 / 40;
    scene.everyFrame([&] { ++frames; });
    scene.after(0.5f, [] { director().end(); });
  });
  EXPECT_GE(seconds, 0.499);
  // The limit follows from the time measured, so a slow machine does not fail the test. The 1
  // allows for the frame at the very start.
  EXPECT_LE(frames, 40 * seconds + 1);
}

TEST_F(Loop, AGameThatCannotStartIsAnError) {
  // `launched` then returns false, which `runGame` must turn into an exception.
  starts = false;
  EXPECT_THROW(play([](Scene&) {}), std::runtime_error);
}

TEST_F(Loop, TheShellOpensOnlyWebAddressesAndNothingWithoutADisplay) {
  // Log lines go to the same list as the listener's.
  redirectLog([&](std::string_view line) { heard.emplace_back(line); });
  send([] {
    shell().openUrl("/usr/bin/env");
    shell().openUrl("https://example.com/");
    shell().messageBox("Title", "text");
  });
  // Takes the log away from `heard` again, which goes with the test.
  redirectLog({});
  EXPECT_THAT(heard, ElementsAre(HasSubstr("not a web address"), HasSubstr("no display"), "Title: text"));
}

}  // namespace
}  // namespace engine::test
