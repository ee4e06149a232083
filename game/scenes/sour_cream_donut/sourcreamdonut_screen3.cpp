/*
 * Fries two donuts: oil is poured into the pan, the donuts slide in from their bowl, and a spatula
 * carries them back. The scene builds all nodes up front and adds the steps in the order in which
 * they arrive. Frying and Lifting each hold a copy of the donuts, but a Donut is made of
 * references, so what one step shows or hides is what the next one finds. In Lifting, visibility
 * is also the state: it tells which donuts are still in the oil and whether the blade is loaded.
 */
#include "game/scenes/sour_cream_donut/donut_gestures.h"
#include "game/scenes/sour_cream_donut/sour_cream_donut.h"

namespace whisk {
namespace {

/// One donut on its way from the bowl into the pan and back: a sprite for each place and state.
struct Donut {
  Donut(Node& bowl, Vec2 inBowl, Node& pan, Vec2 inPan)
      : raw(addSmallDonut(bowl, "cd3_donut.png", inBowl, 10)),
        frying(addSmallDonut(pan, "cd3_donut.png", inPan, 3)),
        crust(addLayer(frying, "cd3_donut_fry.png", Appears::ByFading)),
        fried(addSmallDonut(bowl, "cd3_donut_fry.png", inBowl, 10)) {
    frying.visible = fried.visible = false;
    frying.run(forever(sequence(moveBy(0.5f, {0, -5}), moveBy(0.5f, {0, 5}))));
  }

  Node& raw;
  Node& frying;
  Node& crust;
  Node& fried;
};
using Donuts = std::array<Donut, 2>;

/// The raw donuts slide out of their bowl into the oil and turn golden. The bowl stays, to take them back.
class Frying : public ChainDrag {
 public:
  struct Values {
    Tool& bowl;
    Donuts donuts;
    Rect target;
  };
  Frying(ChainStepScene& owner, const Values& given)
      : ChainDrag(owner, given.bowl, given.target), donuts(given.donuts) {}

 private:
  void use() override {
    const auto slide = [this] {
      slideIn(donuts[0], 0.22f);
      slideIn(donuts[1], 0.24f);
    };
    const auto finish = [this] {
      audio().stopEffects();
      scene.DelayParticle();
      scene.goOnAfter(1.2f);
    };
    // With kLeap the bowl arrives at 1.0 s and the donuts are sent off at 1.5 s. The second lands
    // at 1.5 + 0.24 + 0.5 = 2.24 s and is golden 1.7 s later, at 3.94 s. The finish at 3.0 s
    // brings the next step at 4.2 s, just after that.
    tool.run(sequence(poseAt(scene.bowlPoint(), kLeap, 0), wait(0.5f), call(slide), wait(1.5f), call(finish),
                      wait(0.1f), jumpHome()));
  }

  void slideIn(const Donut& donut, float delay) {
    const auto land = [&donut] {
      donut.frying.visible = true;
      donut.crust.run(sequence(wait(0.5f), fadeTo(1.2f, 255)));
    };
    // The raw donut moves in the bowl's coordinates but its goal lies in the pan, so the goal is
    // converted by way of the screen. That only works once the bowl has stopped over the pan,
    // hence the call from within the sequence.
    const Vec2 spot = tool.toScreen().inverse()(donut.frying.screenPosition());
    donut.raw.run(sequence(wait(delay), moveTo(0.5f, spot), hide(), call(land)));
  }

  const Donuts donuts;
};

/// The spatula's blade lifts a donut out of the oil and slides it into the bowl, and then the other.
class Lifting : public ChainDrag {
 public:
  struct Values {
    Tool& spatula;
    Tool& bowl;
    Donuts donuts;
  };
  Lifting(ChainStepScene& owner, const Values& given)
      : ChainDrag(owner, given.spatula, delivery(given.bowl)),
        bowl(given.bowl),
        donuts(given.donuts),
        bladeDonut(addSmallDonut(tool, "cd3_donut_fry.png", kOnBlade, 1)) {
    heldZ = 15;
    tip = boardRect(30, 30, 50, 50);
    bladeDonut.visible = false;
  }

 private:
  static constexpr Vec2 kOnBlade{60, 51};

  /// The whole bowl and a little above it, so that a donut held anywhere over it is delivered.
  static Rect delivery(const Tool& bowl) {
    return Rect::between(bowl.rest - bowl.centre() * minscale1, board(814, 453));
  }

  // A loaded blade aims for the bowl, an empty one for the first donut while it fries and then for
  // the second. lift() tests both, so the player may still take them in either order.
  Rect goal() const override {
    if (bladeDonut.visible) return ChainDrag::goal();
    return grip(donuts[0].frying.visible ? donuts[0] : donuts[1]);
  }

  /// Where the blade catches a donut.
  static Rect grip(const Donut& donut) {
    const Vec2 middle = donut.frying.screenPosition();
    return Rect::between(middle, middle + board(80, 80));
  }

  void taken() override { bladeDonut.visible ? scene.hintOver(bowl.rest) : ChainDrag::taken(); }

  // An empty blade is never dropped: it follows the finger until lift() loads it, and the same
  // touch then carries the donut on to the bowl. If it is let go loaded, it stays loaded for the
  // next try.
  void drag(Vec2 point) override {
    if (bladeDonut.visible) {
      ChainDrag::drag(point);
    } else {
      tool.position = point;
      lift();
    }
  }

  void use() override {
    tool.run(moveTo(0.5f, board(796, 558)));
    bladeDonut.run(
        sequence(wait(0.5f), moveBy(0.5f, {0, -50}), hide(), placeAt(kOnBlade), call([this] { deliver(); })));
  }

  void lift() {
    for (const Donut& donut : donuts) {
      if (!donut.frying.visible || !meets(grip(donut))) continue;
      donut.frying.visible = false;
      bladeDonut.visible = true;
      scene.hintOver(bowl.rest);
      return;
    }
  }

  // The bowl fills in the order of delivery, whichever donut was lifted: taking donuts[1] first
  // still shows donuts[0].fried.
  void deliver() {
    donuts.at(deliveredCount++).fried.visible = true;
    Particle(scene, bowl.position);
    tool.run(jumpHome());
    if (deliveredCount == donuts.size()) {
      tool.leave();
      scene.goOnAfter(0);
      return;
    }
    // The jump home takes 0.5 s, so the spatula can be taken again as it lands. The hint follows
    // only if that has not happened yet.
    scene.after(0.5f, [this] {
      arm();
      scene.TouchStatus(true);
    });
    scene.after(0.6f, [this] {
      if (armed()) hint();
    });
  }

  Tool& bowl;
  const Donuts donuts;
  Sprite& bladeDonut;
  std::size_t deliveredCount = 0;
};

}  // namespace

void SourcreamdonutScreen3::addSprites() {
  openingLock = 1.2f;
  // Each gesture copies heldZ and squashes when it is built, and addTool reads lowerRest, so all
  // three are set before the first tool and step.
  heldZ = 10;
  squashes = false;
  lowerRest = board(722, 290);

  auto& pan = addStoveWith("deep_pan.png", workArea(281, 423));
  // In the pan and under the donuts, so that they float.
  auto& oil = addLayer(pan, "cd3_oil.png", Appears::ByGrowing, pan.centre() + Vec2{3, 3});
  addBubbles(oil, 0.6f);
  addSteam(oil, {148, 85}, 0.6f);

  auto& oilBottle = addTool<Pourer>(Pourer::Of::Oil);
  auto& bowl = addTool("bowl_orange.png");
  auto& spatula = addParked(upperRest, 10, "spatula.png");
  const Donuts donuts{Donut(bowl, kDonutsInBowl[0], pan, {173, 232}), Donut(bowl, kDonutsInBowl[1], pan, {260, 145})};

  const auto bringBowl = [&bowl] { CommonEntryEffect(bowl, ScreenSide::Right, true); };
  const auto heatUp = [this] { startSizzling(); };
  const Rect overPan = workTarget(285, 428, 100, 100);
  addStep<PourChain>({.voice = "c_add oil.mp3",
                      .prepare = bringBowl,
                      .enter = {oilBottle},
                      .hintAfter = 1.2f,
                      .touchesAfter = std::nullopt},
                     {.tool = oilBottle, .fills = oil, .target = overPan, .at = workArea(450, 609), .poured = heatUp});
  addStep<Frying>({.voice = "fry donut.mp3", .touchesAfter = 1.4f},
                  {.bowl = bowl, .donuts = donuts, .target = overPan});
  addStep<Lifting>({.prepare = [this] { TouchStatus(true); }, .enter = {spatula}, .touchesAfter = std::nullopt},
                   {.spatula = spatula, .bowl = bowl, .donuts = donuts});
  addStoveOff({.hintAfter = 0, .touchesAfter = 0.5f});
}

}  // namespace whisk
