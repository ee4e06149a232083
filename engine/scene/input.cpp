/*
 * Queues touches and keys as they arrive and hands them out once per update. A touch is first
 * offered to the controls, topmost first; if one takes it, the finger is claimed and its later
 * events go to the controls that hold it. Unclaimed touches and keys go to the layers. Input that
 * comes while the director takes none is dropped, not kept.
 */
#include "engine/scene/input.h"

#include <utility>

#include "engine/runtime.h"
#include "engine/scene/controls.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> topmostFirst(Scene& scene) {
  std::vector<T*> found;
  scene.forEach([&](Node& node) {
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
  });
  std::ranges::reverse(found);
  return found;
}

/// The control and those that it lies in, from the inside out.
std::vector<Control*> withEnclosing(Control& control) {
  std::vector<Control*> chain;
  for (Node* node = &dynamic_cast<Node&>(control); node; node = node->parent()) {
    if (auto* link = dynamic_cast<Control*>(node)) chain.push_back(link);
  }
  return chain;
}

bool listens(Control& control) {
  return dynamic_cast<Node&>(control).shown() && std::ranges::all_of(withEnclosing(control), &Control::enabled);
}

}  // namespace

void Input::touchDown(int finger, Vec2 point) {
  // A second down from a finger that is already down is ignored.
  if (fingersDown.emplace(finger, point).second) events.push_back({Kind::Down, finger, point});
}

void Input::touchMove(int finger, Vec2 point) {
  const auto down = fingersDown.find(finger);
  if (down == fingersDown.end() || std::exchange(down->second, point) == point) return;
  const auto latest = std::ranges::find(events.rbegin(), events.rend(), finger, &Event::finger);
  // Several moves of a finger between two updates become one with the last point. A move is merged
  // only if it is the finger's latest event, so it cannot slip ahead of a down.
  if (latest != events.rend() && latest->kind == Kind::Move) {
    latest->point = point;
  } else {
    events.push_back({Kind::Move, finger, point});
  }
}

void Input::touchUp(int finger, Vec2 point) {
  if (fingersDown.erase(finger)) events.push_back({Kind::Up, finger, point});
}

void Input::cancelTouches() {
  for (const auto& [finger, point] : std::exchange(fingersDown, {})) events.push_back({Kind::Cancel, finger, point});
}

void Input::keyUp() { events.push_back({.kind = Kind::Key, .finger = -1}); }

void Input::deliver() {
  // Takes the whole queue first, so events that a handler causes wait for the next update.
  for (const Event& event : std::exchange(events, {})) {
    if (event.kind == Kind::Down) claimed.erase(event.finger);
    // Asked again for each event, because a handler may have requested another scene.
    if (!director().takesInput()) continue;
    Scene& scene = *director().runningScene();

    if (event.kind == Kind::Down && offerToControls(scene, event)) {
      claimed.insert(event.finger);
    } else if (claimed.contains(event.finger)) {
      followControls(scene, event);
    } else {
      tellLayers(scene, event);
    }
  }
}

bool Input::offerToControls(Scene& scene, const Event& event) {
  const auto takes = [&](Control& control) {
    return control.finger ? control.takeOver(event.point) : control.press(event.point);
  };
  for (Control* control : topmostFirst<Control>(scene)) {
    if (!listens(*control) || !takes(*control)) continue;
    // The controls around the taker may hold the same finger too. A button in a scroll view is
    // pressed while the view waits to see whether a drag begins.
    for (Control* outer : withEnclosing(*control)) {
      if (outer == control || takes(*outer)) outer->finger = event.finger;
    }
    return true;
  }
  return false;
}

void Input::followControls(Scene& scene, const Event& event) {
  auto holders = topmostFirst<Control>(scene);
  std::erase_if(holders, [&](Control* control) { return control->finger != event.finger; });

  // The search stops at the first holder that wants the touch for itself, and the others are then
  // abandoned. Once a drag on a button passes the scroll view's slack, the view keeps the finger
  // and the button lets go.
  const auto greedy = std::ranges::find_if(holders, [&](Control* control) {
    return event.kind == Kind::Move && listens(*control) && control->drag(event.point);
  });
  for (Control* control : holders) {
    const bool keepsTouch = event.kind == Kind::Move && (greedy == holders.end() || *greedy == control);
    if (keepsTouch) continue;
    // Cleared before the handler runs, so the control already counts as free there.
    control->finger.reset();
    if (event.kind == Kind::Up && listens(*control)) {
      control->release(event.point);
    } else {
      control->abandon();
    }
  }
}

void Input::tellLayers(Scene& scene, const Event& event) {
  for (Layer* layer : topmostFirst<Layer>(scene)) {
    if (&layer->root() != &scene) continue;  // An earlier layer's handler has removed it.
    if (event.kind == Kind::Key) {
      layer->keyReleased();
    } else if (!layer->touchesOn) {
      continue;
    } else if (const Touch touch{event.finger, event.point}; event.kind == Kind::Down) {
      layer->touchBegan(touch);
    } else if (event.kind == Kind::Move) {
      layer->touchMoved(touch);
    } else {
      // A cancelled touch ends here too, at its last known point.
      layer->touchEnded(touch);
    }
  }
}

}  // namespace engine
