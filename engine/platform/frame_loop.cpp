/*
 * Sets up the window, sound and runtime, then runs the loop that feeds SDL's events to the game,
 * updates it and draws it. A round handles the waiting events, updates by the real time since the
 * last update, draws if the game is in sight, and sleeps until the next frame is due. In the
 * background the updates go on at a slower beat without drawing, and touches are cancelled on the
 * way there.
 */
#include "engine/platform/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/platform/system_shell.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Out of sight, the loop wakes only to look for events and posted work.
constexpr Seconds kBackgroundInterval{0.1};

/// Real fingers get numbers below the mouse's.
constexpr int kMouseFinger = 1 << 30;

/// Each touch screen numbers its own fingers, in its own way. The game's numbers are small, and differ for any two
/// fingers that are down at once, whichever screens they are on.
class FingerNumbers {
 public:
  /// A finger that comes down again without having been lifted keeps its number.
  int down(SDL_TouchID device, SDL_FingerID finger) {
    const auto [place, added] = numbers.try_emplace({device, finger}, 0);
    // A new finger starts at 0 and counts up until no other has its number: with 0 and 2 taken, it
    // gets 1.
    if (added) {
      while (std::ranges::count(numbers | std::views::values, place->second) > 1) ++place->second;
    }
    return place->second;
  }

  // Empty for a finger that was down when clear was called, so its later moves and its lifting are
  // ignored until it comes down again.
  std::optional<int> find(SDL_TouchID device, SDL_FingerID finger) const {
    const auto place = numbers.find({device, finger});
    return place == numbers.end() ? std::nullopt : std::optional(place->second);
  }

  std::optional<int> up(SDL_TouchID device, SDL_FingerID finger) {
    // Looked up before the entry goes; after that the number is free for the next finger.
    const auto number = find(device, finger);
    numbers.erase({device, finger});
    return number;
  }

  void clear() { numbers.clear(); }

 private:
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> numbers;
};

class FrameLoop {
 public:
  FrameLoop(Application& game, Window& surface) : application(game), window(surface) {}

  void run() {
    while (!director().ended()) {
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      const auto now = Clock::now();
      // The exchange starts the next span where this one ends, so no time is lost or counted twice
      // between rounds.
      runtime().update(Seconds(now - std::exchange(lastUpdate, now)).count());
      // While framesRunning is false, events and updates go on and only the drawing stops.
      if (director().framesRunning && !inBackground) window.present([] { runtime().draw(); });
      waitForNextFrame();
    }
  }

 private:
  /// Frames keep to the game's own beat, however fast the display is. Those that were missed are not made up for.
  void waitForNextFrame() {
    const Seconds interval = inBackground ? kBackgroundInterval : Seconds(director().frameInterval);
    // Counts from when the last frame was due, not from now, so short delays do not add up. With
    // an interval of 20 ms and the last frame due at 100, a round done at 112 sleeps until 120. If
    // the next is done only at 145, it goes on at once, and the frame after is due at 165.
    frameDue = std::max(frameDue + std::chrono::round<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(frameDue);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // The round under way is still finished, with its update, before run looks whether the
        // director has ended.
        return director().end();
      case SDL_APP_WILLENTERBACKGROUND:
        return enterBackground();
      case SDL_APP_DIDENTERFOREGROUND:
        return enterForeground();
      case SDL_WINDOWEVENT:
        return handle(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return handle(event.button);
      case SDL_MOUSEMOTION:
        return handle(event.motion);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return handle(event.tfinger);
      case SDL_KEYUP:
        return handle(event.key);
    }
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return enterBackground();
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return enterForeground();
      // The release may go to another window, which would leave a touch down for good.
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return cancelTouches();
    }
  }

  // SDL makes mouse events of touches and touches of mouse events; only the first-hand ones count.
  void handle(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = window.mousePoint(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      input.touchDown(kMouseFinger, point);
    } else {
      input.touchUp(kMouseFinger, point);
    }
  }

  void handle(const SDL_MouseMotionEvent& event) {
    // SDL reports motion with or without a button held, and both are passed on.
    if (event.which != SDL_TOUCH_MOUSEID) input.touchMove(kMouseFinger, window.mousePoint(event.x, event.y));
  }

  void handle(const SDL_TouchFingerEvent& event) {
    // SDL lists the indirect devices after the direct one, so a greater value means a touch pad.
    // An invalid type is less than both and passes as a screen.
    const bool touchPad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.touchId == SDL_MOUSE_TOUCHID || touchPad) return;
    // SDL gives fingers as shares of the window but the mouse in window coordinates, hence the two
    // conversions.
    const Vec2 point = window.touchPoint(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
      input.touchDown(fingers.down(event.touchId, event.fingerId), point);
    } else if (event.type == SDL_FINGERMOTION) {
      if (const auto finger = fingers.find(event.touchId, event.fingerId)) input.touchMove(*finger, point);
    } else if (const auto finger = fingers.up(event.touchId, event.fingerId)) {
      input.touchUp(*finger, point);
    }
  }

  void cancelTouches() {
    // The numbers go together with the touches, so that a finger still on the glass cannot move or
    // lift a touch that the input has already dropped.
    fingers.clear();
    input.cancelTouches();
  }

  void handle(const SDL_KeyboardEvent& event) {
    // Acts on release, because a key held down repeats its press but is released once.
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) input.keyUp();
  }

  void enterBackground() {
    // Several events can report the same change; only the first cancels touches and tells the
    // application.
    if (std::exchange(inBackground, true)) return;
    cancelTouches();
    application.enteredBackground();
  }

  void enterForeground() {
    // Maximizing a window that is already in front also leads here, and must not reach the
    // application as a return.
    if (!std::exchange(inBackground, false)) return;
    application.enteringForeground();
    // Taken after the application's call, so that neither the time away nor that call counts
    // towards the next update.
    lastUpdate = Clock::now();
  }

  Application& application;
  Window& window;
  // Needs a running runtime, so the loop has to be made after it.
  Input& input = runtime().input;
  FingerNumbers fingers;
  bool inBackground = false;
  Clock::time_point lastUpdate = Clock::now();
  // Members are initialised in the order of their declaration, so lastUpdate has to stay above
  // this one.
  Clock::time_point frameDue = lastUpdate;
};

}  // namespace

void runGame(Application& application, const LaunchOptions& options) {
  const auto window = Window::open(options.window, application.contextAttributes());
  const auto sound = openAudio(options.assetFolder);
  SystemShell systemShell;
  // Made after the window, the sound and the shell, and therefore destroyed before them, while
  // what it was given still exists.
  Runtime running({.screen = window->pixels(),
                   .assetFolder = options.assetFolder,
                   .writableFolder = options.writableFolder,
                   .audio = *sound,
                   .shell = systemShell,
                   .seed = std::random_device()()});
  if (!application.launched()) throw std::runtime_error("the game could not start");
  FrameLoop(application, *window).run();
}

std::filesystem::path programFolder() {
  // SDL's string has to be freed by SDL, and is copied into the path before that happens. It is
  // null where SDL cannot tell the folder, and the current folder stands in.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : ".";
}

}  // namespace engine
