/*
 * Mixes a glaze and then dips two donuts in it, one after the other. A single big donut stands for
 * whichever small one is out of the bowl: Dipping takes it into the glaze, and PuttingBack returns
 * it and shows the small one coated. The two gestures pass on their state through the small
 * donuts: visible without glaze is still bare, hidden is being dipped, visible with glaze is done.
 * So their steps have to alternate, and they come after the stirring, which uncovers the glaze's
 * surface.
 */
#include "game/scenes/sour_cream_donut/donut_gestures.h"
#include "game/scenes/sour_cream_donut/sour_cream_donut.h"

namespace whisk {
namespace {

// The depths of the big donut, and between them that of the glaze's surface.
constexpr int kSunk = 3;
constexpr int kSurface = 5;
constexpr int kAfloat = 15;

void addGlaze(Node& donut) { addHidden(donut, "cd4_donut2.png"); }
// Relies on the glaze being the first child, so addGlaze has to run before anything else is added
// to a donut.
Node& glazeOf(const Node& donut) { return *donut.children().front(); }

/// A donut that is still bare is taken from the bowl, sinks into the glaze and comes up coated.
class Dipping : public PieceChain {
 public:
  struct Values {
    Tool& bigDonut;
    Tool& bowl;
    Nodes donuts;
    Rect target;
  };
  Dipping(ChainStepScene& owner, const Values& given)
      : PieceChain(owner, given.bigDonut, given.bowl, given.donuts, given.target) {
    backAfter = 0.6f;
  }

 private:
  bool waits(const Node& donut) const override { return donut.visible && !glazeOf(donut).visible; }

  void use() override {
    // PuttingBack takes its home and its hint from this rest point, so a coated donut that is let
    // go too early jumps back to the glaze and not to the donut bowl.
    tool.rest = board(314, 382);
    tool.run(sequence(jumpTo(1.5f, tool.rest, 150), call([this] { tool.z = kSunk; }), jumpBy(2.0f, {}, 5, 4),
                      wait(1.0f), call([this] { tool.z = kAfloat; })));
    // The donut is sunk from 1.5 s to 4.5 s, at depth 3 under the surface at 5, so the coat that
    // appears at 3.0 s is not seen until it comes up. The next step arrives at that moment: 1.5 +
    // 2.0 + 1.0 = 4.5 s.
    glazeOf(tool).run(sequence(wait(3.0f), show()));
    scene.goOnAfter(4.5f);
  }
};

/// The dipped donut goes back to the gap that it left in the bowl.
class PuttingBack : public ChainDrag {
 public:
  struct Values {
    Tool& bigDonut;
    Tool& bowl;
    Nodes donuts;
  };
  PuttingBack(ChainStepScene& owner, Values given)
      : ChainDrag(owner, given.bigDonut, boardRect(724, 552, 100, 100)), values(std::move(given)) {}

 private:
  void taken() override { scene.hintOver(values.bowl.rest); }

  void use() override {
    const auto land = [this] {
      glazeOf(tool).visible = false;
      for (Node& donut : values.donuts) {
        if (!donut.visible) donut.visible = glazeOf(donut).visible = true;
      }
      Particle(scene, values.bowl.position);
      scene.goOnAfter(0);
    };
    tool.run(sequence(moveTo(0.3f, values.bowl.rest), hide(), call(land)));
  }

  const Values values;
};

}  // namespace

void SourcreamdonutScreen4::addSprites() {
  squashes = false;

  auto& mixingBowl = addProp("bowl.png", board(324, 380), 2);
  starPoint = mixingBowl.position;
  auto& sugar = addLayer(mixingBowl, "cd4_sugar.png", Appears::ByGrowing);
  auto& vanilla = addLayer(mixingBowl, "cd1_vanilla.png", Appears::ByFading);
  auto& glaze = addLayer(mixingBowl, "cd4_water.png", Appears::ByGrowing);
  auto& glazeTop = addHiddenProp("cd4_ani4_1.png", mixingBowl.position, kSurface);

  auto& sugarBowl = addTool<IngredientBowl>("bowl_purple.png", "cd1_bowl_sugar.png");
  auto& vanillaBottle = addTool<VanillaBottle>();
  auto& jug = addTool<Pourer>(Pourer::Of::Water);
  auto& spoon = addTool(kStirSpoon);
  // As the fifth tool it gets the upper rest point, which the fixed rectangle of PuttingBack is
  // made for. One more addTool before it would send it to the lower one.
  auto& donutBowl = addTool("bowl_orange.png");

  Nodes donuts;
  for (const Vec2 point : kDonutsInBowl) {
    addGlaze(donuts.emplace_back(addSmallDonut(donutBowl, "cd3_donut_fry.png", point, 10)));
  }
  auto& bigDonut = whisk::addProp<Tool>(*this, mixingBowl.position, kAfloat, "cd4_donut1.png");
  addGlaze(bigDonut);

  const Rect overRim = workTarget(383, 383, 150, 150);
  const Rect overMiddle = workTarget(285, 428, 100, 100);
  addStep<BowlChain>({.voice = "c_add sugar.mp3", .enter = {sugarBowl, vanillaBottle}, .touchesAfter = std::nullopt},
                     {.bowl = sugarBowl, .fills = sugar, .target = overRim});
  addStep<VanillaDrops>({.voice = "c_add vanilla.mp3", .hintAfter = 1.5f},
                        {.bottle = vanillaBottle, .fills = vanilla, .target = overRim, .pose = kLeap});
  addStep<PourChain>(
      {.voice = "c_add water.mp3", .enter = {jug}, .touchesAfter = 0},
      {.tool = jug, .fills = glaze, .target = overMiddle, .at = workArea(450, 629), .opensWhenHeld = false});
  addStep<StirChain>(
      {.voice = "c_mix it well.mp3", .enter = {spoon}, .touchesAfter = 0},
      {.tool = spoon,
       .mixture = glaze,
       .ingredients = {sugar, vanilla},
       .stages = {{4, "cd4_ani1.png"}, {149, "cd4_ani2.png"}, {199, "cd4_ani3.png"}, {299, "cd4_ani4.png"}},
       .target = workTarget(324, 380, 250, 250),
       .stirred = [&glazeTop] { glazeTop.visible = true; }});

  const Arrival atOnce{.hintAfter = 0, .touchesAfter = 0};
  // Each entry is one round of dipping and putting back, so there must be as many as there are
  // donuts. Only the first round brings in the bowl and has a voice.
  for (const Arrival& arrival : {Arrival{.voice = "deep donut into glaze.mp3", .enter = {donutBowl}}, atOnce}) {
    addStep<Dipping>(arrival, {.bigDonut = bigDonut, .bowl = donutBowl, .donuts = donuts, .target = overMiddle});
    addStep<PuttingBack>(atOnce, {.bigDonut = bigDonut, .bowl = donutBowl, .donuts = donuts});
  }
}

}  // namespace whisk
