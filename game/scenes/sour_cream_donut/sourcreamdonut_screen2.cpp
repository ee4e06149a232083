#include "game/scenes/sour_cream_donut/sour_cream_donut.h"

namespace whisk {
namespace {

/// The roller and the mould: each keeps its depth and its shape, and is soon ready again when it is let go.
class TableTool : public ChainDrag {
 protected:
  TableTool(ChainStepScene& owner, Tool& dragged, Rect rectangle = {}) : ChainDrag(owner, dragged, rectangle) {
    heldZ = tool.z;
  }

  void release() override {
    audio().stopEffects();
    tool.run(jumpHome());
    offerAgain();
  }

  void offerAgain() {
    scene.after(0.6f, [this] {
      arm();
      hint();
      scene.TouchStatus(true);
    });
  }
};

/// The roller goes over the dough until it is flat. Every move over it counts.
class Rolling : public TableTool {
 public:
  struct Values {
    Tool& roller;
    Sprite& dough;
    /// Runs as the dough becomes flat.
    std::function<void()> rolled;
  };
  Rolling(ChainStepScene& owner, Values given)
      : TableTool(owner, given.roller, owner.workTarget(509, 396, 150, 150)), values(std::move(given)) {
    preload(values.dough, "cd2_roti.png");
  }

 private:
  static constexpr int kRolls = 100;

  /// The roller lies so high that the usual place of the hand would be off the screen.
  void hint() override { scene.ArrowMove(tool.rest + board(0, 40)); }

  void begin(Node& handle, Vec2) override { TableTool::begin(handle, tool.position); }

  void drag(Vec2 point) override {
    tool.position = point;
    if (!onTarget()) return;
    scene.hideHint();
    if (values.dough.runningActions() == 0) JallyEffet(values.dough);
    if (++rollCount < kRolls) return;

    scene.drop();
    scene.TouchOff(1.0f);
    audio().stopEffects();
    CommonExitWithEffect(tool, ScreenSide::Top);
    values.dough.setPicture("cd2_roti.png");
    values.rolled();
    scene.DelayParticle();
    scene.goOnAfter(1.3f);
  }

  const Values values;
  int rollCount = 0;
};

/// The mould is pressed into the dough wherever a marker turns, one place after another.
class Cutting : public TableTool {
 public:
  struct Values {
    Tool& mould;
    Node& dough;
    std::vector<Vec2> places;
  };
  Cutting(ChainStepScene& owner, const Values& given) : TableTool(owner, given.mould), dough(given.dough) {
    for (const Vec2 place : given.places) {
      const Cut cut{.donut = scene.addHiddenProp("cd2_donut.png", place, 8),
                    .marker = scene.addHiddenProp("cd2_indication.png", place, 8)};
      cut.marker.run(forever(rotateBy(5.0f, 360)));
      cuts.push_back(cut);
    }
  }

 private:
  struct Cut {
    Node& donut;
    Node& marker;
  };
  const Cut& next() const { return cuts.at(cutIndex); }

  Rect goal() const override {
    const Rect marker = next().marker.bounds();
    return {marker.x, marker.centre().y, 20, 20};
  }

  void taken() override { next().marker.visible = true; }

  void release() override {
    next().marker.visible = false;
    TableTool::release();
  }

  void use() override {
    const Cut& cut = next();
    cut.marker.visible = false;
    cut.donut.run(sequence(wait(0.8f), show()));
    tool.run(sequence(moveTo(0.2f, cut.marker.position), jumpBy(1.0f, {}, 5, 5), call([this] { lift(); })));
  }

  void lift() {
    Particle(scene, next().marker.position);
    tool.run(jumpHome());
    if (cutIndex + 1 < cuts.size()) {
      ++cutIndex;
      offerAgain();
      return;
    }
    scene.after(0.5f, [this] {
      tool.leave();
      dough.run(fadeTo(0.5f, 0));
    });
    scene.goOnAfter(0.5f);
  }

  Node& dough;
  std::vector<Cut> cuts;
  std::size_t cutIndex = 0;
};

/// A spoon dusts the table, all by itself. Returns how long that takes.
float spreadFlour(StepScene& scene, Node& tableFlour) {
  auto& spoon = scene.addProp("spoon.png", board(998, 423));
  addInside(spoon, "spoon_flour.png").run(fadeTo(5.5f, 0));
  spoon.add<Particles>("pour_sugar.plist").position = {21.5f, 17};

  const Vec2 left = board(478, 657);
  const Vec2 right = board(777, 657);
  spoon.run(sequence(moveTo(1.0f, left), moveTo(1.5f, right), moveTo(1.5f, left), moveTo(1.5f, right),
                     moveTo(0.5f, board(1300, 657)), call([&spoon] {
                       CommonExitWithEffect(spoon, ScreenSide::Right);
                       audio().stopEffects();
                     })));
  tableFlour.opacity = 0;
  tableFlour.run(sequence(wait(0.5f), call([&spoon] { loopSound(spoon, "add_powder.mp3"); }), fadeTo(4.0f, 255)));
  return 6.0f;
}

}  // namespace

void SourcreamdonutScreen2::addSprites() {
  starPoint = board(518, 400);
  dropHint = workArea(391, 498);
  auto& tableFlour = addProp("table_flour.png", board(533, 435));
  auto& dough = addParked(starPoint, 0, "cd1_ani6.png");
  auto& roller = whisk::addProp<Tool>(*this, {}, 8, "roller.png");
  roller.parkFor(board(518, 662), ScreenSide::Top);
  auto& mould = addParked(board(220, 633), 10, "cd2_mold.png");

  openingLock = 0;
  openingDelay = spreadFlour(*this, tableFlour);

  const auto bringRoller = [&roller] { CommonEntryEffect(roller, ScreenSide::Top, true); };
  const auto bringMould = [&mould, &tableFlour] {
    CommonEntryEffect(mould, ScreenSide::Right, true);
    tableFlour.run(fadeTo(8.0f, 0));
  };
  addStep<Rolling>({.voice = "make dough bread.mp3",
                    .prepare = bringRoller,
                    .enter = {dough},
                    .hintAfter = 1.3f,
                    .touchesAfter = std::nullopt},
                   {.roller = roller, .dough = dough, .rolled = bringMould});
  addStep<Cutting>({.voice = "use mold to cut donut.mp3", .hintAfter = 0, .touchesAfter = std::nullopt},
                   {.mould = mould,
                    .dough = dough,
                    .places = {workArea(416, 490), workArea(628, 487), workArea(416, 297), workArea(616, 299)}});
}

}  // namespace whisk
