/*
 * Builds the glazing scene, a single step in which the dropped bowl pours over the rolls by
 * itself. GlazePour runs one long action chain on the bowl, and stepProgress counts the glazed
 * rolls and picks their picture. The chain ends the stream and its looping sound before the bowl
 * leaves and the scene goes on.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/steps/task_drag.h"

namespace whisk {
namespace {

/// The bowl travels along both rows of rolls, and each is glazed once the stream has crossed it.
class GlazePour : public TaskDrag {
 public:
  struct Values {
    Tool& bowl;
    Node& tray;
    Sprite& rolls;
  };
  GlazePour(TaskStepScene& owner, const Values& given)
      : TaskDrag(owner, given.bowl, {.released = 5}),
        values(given),
        stream(addHidden(tool, "cr7_glaze_ani1.png", Vec2{170, -50})) {
    stream.scale = 1.45f;
    stream.run(forever(flipThrough({"cr7_glaze_ani1.png", "cr7_glaze_ani2.png"}, 0.2f)));
  }

 private:
  void use() override {
    const auto stop = [this] {
      stream.visible = false;
      audio().stopEffects();
    };
    tool.position = scene.workArea(294, 617);
    stream.visible = true;
    loopSound(tool, "pour_milk.mp3");
    // The plain 1 s move carries the running stream to the start of the second row without
    // counting a roll.
    tool.run(sequence(glazeTo(372, 617), glazeTo(495, 617), glazeTo(623, 617), moveTo(1.0f, scene.workArea(356, 491)),
                      glazeTo(431, 491), glazeTo(573, 491), call(stop), scene.DelayParticle(values.tray),
                      leaveAndGoOn(0.5f, 0.5f)));
  }

  Action glazeTo(float x, float y) {
    const auto picture = [](int glazed) { return numbered("cr7_cinnamon_roll_glaze%d.png", glazed); };
    // The whole chain is built at once, so stepProgress is read inside the callbacks, when they
    // run. For the first roll it is 0: picture 1 is preloaded, and after the move the count rises
    // to 1 and picture 1 is shown.
    return sequence(call([=, this] { preload(values.rolls, picture(scene.stepProgress + 1)); }),
                    moveTo(2.0f, scene.workArea(x, y)),
                    call([=, this] { values.rolls.setPicture(picture(++scene.stepProgress)); }));
  }

  const Values values;
  Sprite& stream;
};

}  // namespace

void Cinnamon_Rolls_L6::addSprites() {
  auto& tray = addProp("cr4_tray.png", workArea(424, 325));
  auto& rolls = addInside(tray, "cr7_cinnamon_roll_bake.png", Vec2{230, 151});
  auto& bowl = addParked<IngredientBowl>(board(815, 442), 0, "bowl.png", "cr6_ani4.png");
  bowl.resize(0.55f);
  dropZone->position = workArea(423, 455);

  addStep<GlazePour>({.voice = "apply glaze.mp3", .enter = {bowl}, .hand = board(799, 625), .handRotation = 210},
                     {.bowl = bowl, .tray = tray, .rolls = rolls});
}

}  // namespace whisk
