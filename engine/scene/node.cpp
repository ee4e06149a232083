/*
 * Keeps the scene tree: each parent owns its children, sorts them only when someone asks for them
 * in order, and works out transforms from parent to parent. Once a frame `passTime` gathers the
 * nodes and their actions, advances the actions and then updates the nodes. Callbacks may change
 * the tree meanwhile, so a removed node goes to the director instead of being destroyed on the
 * spot, and a stopped action is marked as well as dropped.
 */
#include "engine/scene/node.h"

#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {

// One count serves both children and actions, so a later arrival or start has the higher number.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace

Node::~Node() {
  // Runs in the order of registration, when the derived part of the node is already gone but its
  // children still exist.
  for (const auto& farewell : farewells) farewell();
}

void Node::attach(std::unique_ptr<Node> child) {
  child->parentNode = this;
  child->arrival = nextSerial();
  childNodes.push_back(std::move(child));
}

void Node::remove() {
  if (!parentNode) return;
  forEach([](Node& node) { node.stopActions(); });
  // Clearing the parent first makes a second `remove` return at once.
  auto& siblings = std::exchange(parentNode, nullptr)->childNodes;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  director().retire(std::move(*self));
  siblings.erase(self);
}

void Node::whenDestroyed(std::function<void()> farewell) { farewells.push_back(std::move(farewell)); }

Node* Node::childTagged(int wanted) const {
  // The projection reads the tag through the pointer. With equal tags the first in the present
  // order wins.
  const auto found = std::ranges::find(childNodes, wanted, &Node::tag);
  return found == childNodes.end() ? nullptr : found->get();
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
  // The arrival breaks ties, since this sort is not stable: (0, 5), (0, 7), (-1, 9) become (-1,
  // 9), (0, 5), (0, 7).
  const auto order = [](const auto& child) { return std::pair(child->z, child->arrival); };
  if (!std::ranges::is_sorted(childNodes, {}, order)) std::ranges::sort(childNodes, {}, order);
  return childNodes;
}

// `visit` must not add, remove or reorder children of a node being walked, as the iterators would
// not survive it.
void Node::forEach(const std::function<void(Node&)>& visit) {
  auto child = children().begin();
  for (; child != childNodes.end() && (*child)->z < 0; ++child) (*child)->forEach(visit);
  visit(*this);
  for (; child != childNodes.end(); ++child) (*child)->forEach(visit);
}

Transform Node::toParent() const {
  Transform result = Transform::of({}, rotation, scale);
  if (swivel != 0) result = Transform::of({}, 0, {std::cos(radians(swivel)), 1}) * result;
  // Shifts the origin so that the anchor lands on `position`: a 100 by 40 node at (200, 100),
  // centred and scaled by 2, starts at (100, 60).
  result.origin = position - result.direction({anchor.x * size.width, anchor.y * size.height});
  return result;
}

bool Node::covers(Vec2 screenPoint) const {
  return bounds().contains(parentNode ? parentNode->toScreen().inverse()(screenPoint) : screenPoint);
}

void Node::run(Action action) {
  actions.push_back(std::make_shared<Running>(Running{std::move(action), *this, nextSerial()}));
}

void Node::after(float seconds, std::function<void()> function) {
  run(sequence(wait(seconds), call(std::move(function))));
}

void Node::every(float seconds, std::function<void()> function) {
  run(forever(sequence(wait(seconds), call(std::move(function)))));
}

void Node::everyFrame(std::function<void()> function) { run(forever(call(std::move(function)))); }

void Node::stopActions() {
  // `passTime` may still hold these actions in its own list; the mark keeps them from going on.
  for (const auto& running : actions) running->stopped = true;
  actions.clear();
}

int Node::runningActions() const { return static_cast<int>(actions.size()); }

Action::Rest Node::advance(Action& part, double seconds) {
  // Valid only while `passTime` advances this node, as `advancing` is null otherwise.
  return advancing->stopped ? std::nullopt : part.advance(*this, seconds);
}

void Node::passTime(const std::vector<Node*>& trees, double seconds) {
  std::vector<Node*> nodes;
  std::vector<std::shared_ptr<Running>> due;
  for (Node* tree : trees) {
    tree->forEach([&](Node& node) {
      nodes.push_back(&node);
      due.insert(due.end(), node.actions.begin(), node.actions.end());
    });
  }
  // Gathering went by tree order; this restores the order of starting across all nodes.
  std::ranges::sort(due, {}, &Running::serial);

  for (const auto& running : due) {
    Node& node = running->node;
    node.advancing = running.get();
    // A result means that the action is over. If a callback has already cleared the list, nothing
    // is erased.
    if (node.advance(running->action, seconds)) std::erase(node.actions, running);
    node.advancing = nullptr;
  }
  // The list dates from before the actions ran: nodes they added wait for the next call, and nodes
  // they removed still get this update.
  for (Node* node : nodes) node->update(static_cast<float>(seconds));
}

}  // namespace engine
