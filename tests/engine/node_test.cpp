/*
 * Checks the scene tree: the order in which nodes are visited, how placement passes from parent to
 * child, and what happens when nodes are removed in the middle of a frame. Handlers leave notes,
 * so the tests can tell which callbacks ran and in what order.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

using Nodes = Stage;

TEST_F(Nodes, GoByZThenByOrderOfAddingWithNegativesBehindTheParent) {
  const auto order = [&] {
    std::vector<int> tags;
    scene.forEach([&](Node& node) { tags.push_back(node.tag); });
    return tags;
  };
  scene.tag = 0;
  for (int tag = 1; const int z : {5, 0, -1, 5, 0}) {
    auto& child = scene.add<Node>();
    child.tag = tag++;
    child.z = z;
  }
  // Tag 3 has z -1 and comes before the scene, whose tag is 0. Then come 2 and 5 with z 0, and 1
  // and 4 with z 5.
  EXPECT_THAT(order(), ElementsAre(3, 0, 2, 5, 1, 4));

  scene.childTagged(2)->z = 5;
  // Tag 2 now shares z 5 with 1 and 4 and falls between them, since ties go by order of adding and
  // not by when z was changed.
  EXPECT_THAT(order(), ElementsAre(3, 0, 5, 1, 2, 4));
  EXPECT_EQ(scene.childTagged(9), nullptr);
}

TEST_F(Nodes, PassPositionScaleRotationAndVisibilityToTheirChildren) {
  auto& parent = scene.add<Node>();
  parent.size = {100, 40};
  parent.position = {300, 200};
  auto& child = parent.add<Node>();
  child.size = {10, 10};
  child.position = {60, 20};
  EXPECT_THAT(child.screenPosition(), IsAt(310, 200));

  parent.scale = 2;
  parent.rotation = 90;
  // The child lies 10 right of the parent's centre. Scale 2 makes that 20, and the quarter turn
  // points it upwards, to y = 180.
  EXPECT_THAT(child.screenPosition(), IsAt(300, 180));
  // The child is now 20 by 20 on the screen, from 290 to 310 across.
  EXPECT_TRUE(child.covers({309, 171}));
  EXPECT_FALSE(child.covers({311, 171}));

  parent.visible = false;
  EXPECT_FALSE(child.shown());
  parent.scale = 0;
  EXPECT_FALSE(child.covers({300, 200}));
}

TEST_F(Nodes, HaveAnUprightBoxInTheParentsSpaceEvenWhenUnseen) {
  scene.position = {1000, 1000};
  auto& node = scene.add<Node>();
  node.size = {100, 40};
  node.position = {200, 100};
  node.visible = false;
  node.opacity = 0;
  EXPECT_TRUE(node.bounds().contains({150, 80}));
  EXPECT_TRUE(node.bounds().contains({250, 120}));
  EXPECT_FALSE(node.bounds().contains({250.1f, 120}));
  // Edges count as inside: a box that only touches the corner at (250, 120) still intersects.
  EXPECT_TRUE(node.bounds().intersects({250, 120, 5, 5}));

  node.rotation = 45;
  node.scale = {-1, 1};
  // At 45 degrees the upright box is (100 + 40) / √2, about 99, wide. Mirroring must not turn that
  // negative.
  EXPECT_NEAR(node.bounds().width, 140 / std::sqrt(2), 0.01);
  EXPECT_THAT(node.bounds().centre(), IsAt(200, 100));
}

TEST_F(Nodes, TakeTheirChildrenActionsAndSchedulesWithThem) {
  auto& parent = scene.add<Node>();
  auto& child = parent.add<Node>();
  parent.after(0.1f, [&] {
    parent.remove();
    parent.remove();
    note("removed")();
  });
  // Falls due together with the parent's handler, which has just removed the parent, so it must
  // not run any more.
  child.after(0.1f, note("due in the same frame"));
  child.every(0.2f, note("tick"));
  child.whenDestroyed(note("gone"));
  rig.advance(1);
  EXPECT_THAT(notes(), ElementsAre("removed", "gone"));
  EXPECT_THAT(scene.children(), IsEmpty());
}

TEST_F(Nodes, MayRemoveOthersAsTheyGo) {
  Node* last = &scene.add<Node>();
  last->whenDestroyed(note("gone"));
  for (int count = 0; count < 3; ++count) {
    auto& node = scene.add<Node>();
    // Captures the previous node by value, so one removal sets off a chain through all four, which
    // a single step must finish.
    node.whenDestroyed([last] { last->remove(); });
    last = &node;
  }
  last->remove();
  rig.step();
  EXPECT_THAT(notes(), ElementsAre("gone"));
}

}  // namespace
}  // namespace engine::test
