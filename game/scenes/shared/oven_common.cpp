#include "game/scenes/shared/oven_common.h"

#include "game/scenes/steps/task_drag.h"

namespace whisk {
namespace {

struct Visit {
  int place;
  std::string_view pictures;
};

/// The visit that the running dish is about to make.
Visit comingVisit() {
  switch (LevelNumber) {
    case Dish::Pancakes:
      return {4, "mm4"};
    case Dish::ChocolateBread:
      return {4, "zb3_tray"};
    case Dish::PitaPizza:
      return OvenCount == 0 ? Visit{5, "pp5"} : Visit{8, "pp8"};
    case Dish::CinnamonRolls:
      return {5, "cr5"};
    case Dish::Frittata:
      return {3, "po3"};
    default:
      return {SubView, ""};
  }
}

}  // namespace

Oven_Common::Oven_Common()
    : TaskStepScene(
          {.place = comingVisit().place, .interstitial = true, .anchorLine = 505, .table = {"bg_table2.png", 252, 2}}),
      dishPictures(comingVisit().pictures) {}

void Oven_Common::addSprites() {
  isCutScreen = true;
  ++OvenCount;
  addOven();
  tableDish = &addParked(board(780, 251), 5, dishPictures + "_before_bake.png");
  dropZone->position = workArea(487, 420);
  addSteps();

  // The oven waits behind the counter, then jumps onto it.
  beginsAtOnce = false;
  oven->run(sequence(wait(0.5f), call([this] { oven->z = 3; }),
                     together(jumpTo(0.5f, workArea(515, 472), 200), scaleTo(0.5f, minscale1)), nextStep()));
}

void Oven_Common::addOven() {
  oven = &addProp("oven.png", workArea(515, 272), 1);
  oven->scale = 0.7f * minscale1;
  ovenDish = &addHidden(*oven, dishPictures + "_before_bake.png", Vec2{265, 200});
  ovenDish->scale = 0.7f;
  bakedOverlay = &addLayer(*ovenDish, dishPictures + "_after_bake.png", Appears::ByFading);
  doorGlow = &addLayer(*oven, "oven_door1.png", Appears::ByFading);
  ovenDoor = &addInside(*oven, "oven_door.png");
  preload(*ovenDoor, "oven_open.png");
  powerButton = &addInside(*oven, "button_off.png", Vec2{500, 315});
  timerKnob = &addInside(*oven, "yellow_button.png", Vec2{500, 225});
  startButton = &addInside(*oven, "blue_button.png", Vec2{500, 133});
}

void Oven_Common::addSteps() {
  constexpr float kPause = 1.2f;
  Sprite& doorTarget = addHiddenProp("oven_door_dummy.png", workArea(473, 472));
  Sprite& openDoorTarget = addHiddenProp("oven_open_dummy.png", workArea(473, 314));
  Sprite& tapHand = addTapHand(*this, {}, 20);
  const auto addTap = [&](Node& target, Vec2 handAt, Action response) {
    addStep<TaskTap>({.hintAfter = kPause},
                     {.target = target, .tapHand = tapHand, .handAt = handAt, .tapped = [=, this] { run(response); }});
  };
  const Vec2 atDoor = workArea(475, 465);
  const Vec2 atPower = workArea(780, 556);

  addTap(doorTarget, atDoor, sequence(call([this] { setDoor(true); }), nextStep()));
  addStep<TaskDrop>(
      {.voice = "c_bake it in oven.mp3", .enter = {*tableDish}, .hand = board(790, 406), .dropHand = board(460, 547)},
      {.tool = *tableDish, .beckons = false, .dropped = [this] { slideDishIn(); }});
  addTap(openDoorTarget, workArea(481, 316), sequence(call([this] { setDoor(false); }), nextStep()));
  addTap(*powerButton, atPower, sequence(call([this] { setPower(true); }), nextStep()));
  addTap(*timerKnob, workArea(780, 460), call([this] {
    TapSound();
    timerKnob->run(sequence(rotateBy(0.5f, 270), nextStep()));
  }));
  addTap(*startButton, workArea(780, 370), call([this] { bake(); }));
  addTap(*powerButton, atPower, sequence(call([this] { setPower(false); }), nextStep()));
  addTap(doorTarget, atDoor, call([this] { takeDishOut(); }));
  endDelay = kPause;
}

void Oven_Common::setDoor(bool open) {
  ovenDoor->setPicture(open ? "oven_open.png" : "oven_door.png");
  audio().play(open ? "oven_open.mp3" : "oven_close.mp3");
}

void Oven_Common::slideDishIn() {
  tableDish->position = workArea(508, 315);
  tableDish->run(sequence(wait(0.2f), together(jumpTo(0.5f, workArea(508, 485), 100), scaleTo(0.4f, 0.85f * minscale1)),
                          hide(), nextStep()));
  ovenDish->run(sequence(wait(0.7f), show()));
}

void Oven_Common::setPower(bool on) {
  if (!on) audio().stopEffects();
  TapSound();
  powerButton->setPicture(on ? "button_on.png" : "button_off.png");
  doorGlow->opacity = 0;
}

void Oven_Common::bake() {
  const auto done = [this] {
    audio().play("done.mp3");
    ovenDish->setPicture(bakedOverlay->picture());
    tableDish->setPicture(bakedOverlay->picture());
  };
  TapSound();
  loopSound(*this, "oven_work.mp3");
  startButton->run(rotateTo(0.5f, 180));
  for (Sprite* warming : {bakedOverlay, doorGlow}) warming->run(sequence(wait(0.5f), fadeTo(8, 255)));
  timerKnob->run(sequence(wait(0.5f), rotateBy(8, -270), call(done), nextStep()));
}

void Oven_Common::takeDishOut() {
  setDoor(true);
  ovenDish->visible = false;
  tableDish->run(sequence(show(), together(jumpTo(0.5f, workArea(508, 315), 200), scaleTo(0.4f, minscale1)),
                          DelayParticle(*tableDish), nextStep()));
}

}  // namespace whisk
