#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/action.h"

namespace engine {

class Renderer;

/// A thing in the scene tree. It owns its children and its actions, which end with it.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Position, scale, rotation and visibility pass to the children; opacity and `globalZ` do not.
  Vec2 position;            ///< Of the anchor, in the parent's space.
  Size size;                ///< Of the node's own space, whose origin is its lower left corner.
  Vec2 anchor{0.5f, 0.5f};  ///< The point about which it turns and scales, as shares of its size.
  Scale scale;
  float rotation = 0;
  float swivel = 0;  ///< Degrees about the vertical axis.
  int opacity = 255;
  bool visible = true;
  int z = 0;        ///< Order among siblings: equals draw in order of adding, and negatives behind the parent.
  int globalZ = 0;  ///< Order in the whole scene; it outranks the tree.
  int tag = -1;

  /// Makes a child.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }
  template <class T>
  T& adopt(std::unique_ptr<T> child) {
    T& result = *child;
    attach(std::move(child));
    return result;
  }
  /// Leaves the tree and stops acting at once, but lives to the end of the frame: safe from any callback.
  void remove();
  void whenDestroyed(std::function<void()> farewell);

  Node* parent() const { return parentNode; }
  const Node& root() const { return parentNode ? parentNode->root() : *this; }
  Node* childTagged(int wanted) const;
  /// Calls `visit` for this node and all below it, in drawing order, hidden ones included.
  void forEach(const std::function<void(Node&)>& visit);
  /// The children from back to front.
  const std::vector<std::unique_ptr<Node>>& children() const;
  /// Whether this node and all above it are visible.
  bool shown() const { return visible && (!parentNode || parentNode->shown()); }

  Transform toParent() const;
  Transform toScreen() const { return parentNode ? parentNode->toScreen() * toParent() : toParent(); }
  /// The middle of the node's own space.
  Vec2 centre() const { return size.centre(); }
  Vec2 screenPosition() const { return parentNode ? parentNode->toScreen()(position) : position; }
  /// The upright box around the node in its parent's space, whether or not it can be seen.
  Rect bounds() const { return toParent()(Rect{0, 0, size.width, size.height}); }
  /// Whether a point of the screen lies in `bounds()`.
  bool covers(Vec2 screenPoint) const;

  /// The action starts with the next update.
  void run(Action action);
  void after(float seconds, std::function<void()> function);
  void every(float seconds, std::function<void()> function);
  void everyFrame(std::function<void()> function);
  void stopActions();
  int runningActions() const;
  /// For actions made of actions: advances a part, unless a callback has meanwhile stopped the whole.
  Action::Rest advance(Action& part, double seconds);

  /// Lets time pass for everything in the trees. Actions take their turns in the order in which they were started.
  static void passTime(const std::vector<Node*>& trees, double seconds);
  /// Draws the node itself, without its children.
  virtual void draw(Renderer&, const Transform& /*toScreen*/) const {}

 protected:
  /// For nodes with a life of their own; runs every frame, after the actions.
  virtual void update(float /*seconds*/) {}

 private:
  struct Running {
    Action action;
    Node& node;
    std::uint64_t serial;
    bool stopped = false;
  };

  void attach(std::unique_ptr<Node> child);

  Node* parentNode = nullptr;
  std::uint64_t arrival = 0;
  mutable std::vector<std::unique_ptr<Node>> childNodes;
  std::vector<std::shared_ptr<Running>> actions;
  const Running* advancing = nullptr;
  std::vector<std::function<void()>> farewells;
};

}  // namespace engine
