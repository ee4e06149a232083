/*
 * Builds the dough scene: ingredients go into the bowl one after another, the hand mixer beats
 * them, and the bowl is wrapped and left to rest. addSprites() makes layers, tools and steps
 * together before play starts, so work that depends on an earlier step is put off in a prepare
 * function or a callback. MixerStir adapts the shared stirring step to a tool with a motor, and
 * addWrapping() queues the closing step, which trades the mixed picture for the dough.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/kitchen_clock.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {
namespace {

/// A stir with the hand mixer, whose motor runs for as long as it is held.
class MixerStir : public Stir {
 public:
  using Stir::Stir;

 private:
  // Turns the moments of a stir into the look of the mixer. The flipping is started once, on the
  // grip, and then runs by itself, so Stirring has nothing to do.
  void dress(Moment moment) override {
    switch (moment) {
      case Moment::Gripped:
        tool.run(forever(flipThrough({"hand_mixer_ani1.png", "hand_mixer_ani2.png"}, 0.2f)));
        break;
      case Moment::Stirring:
        break;
      // Stopping must come before the still picture is set, or the endless flip would soon replace
      // it. Released then falls through, as a mixer let go looks the same as one just arrived.
      case Moment::Released:
        tool.stopActions();
        [[fallthrough]];
      case Moment::Arrived:
        tool.setPicture("hand_mixer1.png");
        break;
      case Moment::Done:
        tool.stopActions();
        tool.showClosed();
    }
  }
};

}  // namespace

void Cinnamon_Rolls_L2::addSprites() {
  auto& bowl = addMixingBowl();
  auto& flour = addLayer(bowl, "mm2_flour.png", Appears::ByGrowing);
  auto& milk = addLayer(bowl, "cr2_milk.png", Appears::ByGrowing, Vec2{206, 222});
  auto& sugar = addLayer(bowl, "cr2_sugar.png", Appears::ByGrowing, Vec2{116, 225});
  auto& butter = addLayer(bowl, "cr2_butter.png", Appears::ByGrowing, Vec2{196, 244});
  auto& egg = addLayer(bowl, "cr2_egg.png", Appears::ByGrowing, Vec2{287, 209});
  auto& vanilla = addLayer(bowl, "cr2_vanilla.png", Appears::ByFading);
  auto& salt = addLayer(bowl, "cr2_salt.png", Appears::ByFading);
  auto& yeastMix = addLayer(bowl, "cr2_bowl_yeast_mix.png", Appears::ByGrowing, Vec2{204, 214});
  auto& mixture = addLayer(bowl, "mm2_ani1.png", Appears::ByFading);
  auto& dough = addLayer(bowl, "cr2_dough.png", Appears::ByFading);

  auto& upperBowl = addUpperBowl("c_bowl_sugar.png");
  auto& lowerBowl = addLowerBowl("mm1_bowl_butter.png");
  // The bowl shows cr1_ani4.png, the last stirring picture of the yeast scene.
  auto& yeastBowl = addParked<IngredientBowl>(board(722, 302), 3, "bowl.png", "cr1_ani4.png");
  yeastBowl.resize(0.5f);
  auto& flourBag = addParked<Pourer>(board(722, 542), 3, Pourer::Of::Flour);
  auto& milkJug = addParked<Pourer>(board(722, 280), 3, Pourer::Of::Milk);
  auto& vanillaBottle = addParked<VanillaBottle>(board(722, 302), 3);
  auto& saltShaker = addParked<Shaker>(board(722, 562), 3, Spice{"salt", "p_salt.png"});
  auto& handMixer = addParked(board(691, 395), 3, "hand_mixer.png");

  addStep<TiltPour>({.voice = "c_add flour.mp3", .enter = {flourBag, milkJug}, .hand = upperHand()},
                    {.tool = flourBag, .fills = flour, .at = workArea(529, 600), .depths{.held = 15, .released = 5}});
  addStep<TiltPour>({.voice = "c_add milk.mp3", .hand = lowerHand()},
                    {.tool = milkJug, .fills = milk, .at = workArea(429, 600), .manner = TiltPour::kBottle});
  addStep<BowlPour>({.voice = "c_add sugar.mp3", .enter = {upperBowl, lowerBowl}, .hand = upperHand()},
                    {.bowl = upperBowl, .fills = sugar});
  addStep<BowlPour>({.voice = "add butter.mp3", .hand = lowerHand()}, {.bowl = lowerBowl, .fills = butter});
  // The sugar bowl comes back as the egg bowl. Its pictures are swapped in prepare because the
  // steps are all built up front, while the sugar step still needs the old ones.
  addStep<BowlPour>({.voice = "c_add egg.mp3",
                     .prepare = [&upperBowl] { upperBowl.replace("bowl_purple.png", "mm1_bowl_egg.png"); },
                     .enter = {upperBowl, vanillaBottle},
                     .hand = upperHand()},
                    {.bowl = upperBowl, .fills = egg});
  addStep<VanillaDrip>({.voice = "c_add vanilla.mp3", .hand = lowerHand()},
                       {.bottle = vanillaBottle, .fills = vanilla, .at = workArea(420, 450)});
  addStep<ShakerPour>({.voice = "c_add salt.mp3", .enter = {saltShaker, yeastBowl}, .hand = board(713, 684)},
                      {.shaker = saltShaker, .fills = salt, .pourPoint = workArea(500, 720), .depths{15, 5, 5}});
  addStep<BowlPour>({.voice = "add fermented liquid.mp3", .hand = lowerHand()},
                    {.bowl = yeastBowl, .fills = yeastMix, .depths{.dropped = 5, .released = 5}});
  addStep<MixerStir>({.voice = "c_mix it well.mp3", .enter = {handMixer}, .hand = workArea(408, 670)},
                     {.tool = handMixer,
                      .mixture = mixture,
                      .stages = {{4, "mm2_ani2.png"}, {9, "mm2_ani3.png"}, {14, "mm2_ani4.png"}},
                      .spot{414, 445},
                      .reach = Rect::between(board(258, 335), board(530, 635))});
  addWrapping(mixture, dough);
}

// Queues the wrapping. The two layers are passed in because they are locals of addSprites(), while
// the bowl is reached through mixingBowl, so it must exist by now.
void Cinnamon_Rolls_L2::addWrapping(Node& mixture, Node& dough) {
  auto& plastic = addHidden(*mixingBowl, "cr2_plastic.png");
  auto& plasticRoll = addParked(board(900, 395), 3, "cr2_plastic_roll.png");
  plasticRoll.resize(0.6f);
  const KitchenClock clock(*this, 10, 0);

  // The clock is a local and is copied in, since wrap runs after this function has returned; the
  // references name nodes of the scene.
  const auto wrap = [this, &mixture, &dough, &plastic, &plasticRoll, clock] {
    plasticRoll.position = board(557, 383);
    plasticRoll.resize(1);
    // The wait matches the roll: 0.2 s of pause and 0.7 s of travel bring it to x 91 at 0.9 s,
    // just as the plastic shows.
    plastic.run(sequence(wait(0.9f), show()));
    plasticRoll.run(sequence(wait(0.2f), moveTo(0.7f, board(91, 383)), DelayParticle(mixture),
                             moveTo(0.5f, board(-300, 383)), clock.rest({.appear = {dough}, .vanish = {mixture}}),
                             nextStep()));
  };
  addStep<TaskDrop>({.voice = "wrap plastic and rest it for sometimes.mp3",
                     .prepare = [this] { dropZone->position = workArea(500, 392); },
                     .enter = {plasticRoll},
                     .hand = board(900, 622) - Vec2{36 * minscale1, 0},
                     .dropHand = workArea(549, 664)},
                    {.tool = plasticRoll, .dropped = wrap});
}

}  // namespace whisk
