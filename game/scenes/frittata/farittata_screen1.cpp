/*
 * Builds the scene where four eggs are cracked, salted, peppered and stirred. The bowl's layers
 * come first, then the tools, then the steps that tie them together in playing order. Eggs and
 * yolks are lists of four, handed whole to a single cracking step.
 */
#include "game/scenes/frittata/frittata.h"
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void FarittataScreen1::addSprites() {
  auto& bowl = addMixingBowl();
  std::vector<EggCrack::Yolk> yolks;
  int number = 0;
  for (const Vec2 shellAt : {workArea(280, 600), workArea(320, 495), workArea(343, 550), workArea(261, 395)}) {
    // Pairs the layer of a yolk with the point for its shell; number rises before use, so the
    // pictures run from 1 to 4.
    yolks.push_back({addLayer(bowl, numbered("po1_egg%d.png", ++number), Appears::ByFading), shellAt});
  }
  auto& salt = addLayer(bowl, "po1_salt.png", Appears::ByFading);
  auto& pepper = addLayer(bowl, "po1_pepper.png", Appears::ByFading);
  auto& mixture = addLayer(bowl, "po1_ani1.png", Appears::ByFading);

  auto& eggBowl = addParked(board(722, 400), 0, "bowl_purple.png");
  Nodes eggs;  // The topmost first.
  for (const Vec2 place : {Vec2{87, 150}, Vec2{143, 83}, Vec2{79, 114}, Vec2{148, 119}}) {
    // Inserting at the front reverses the order: the egg added last, at (148, 119), comes first in
    // the list.
    eggs.insert(eggs.begin(), addInside(eggBowl, "egg.png", place));
  }
  auto& saltShaker = addParked<Shaker>(board(722, 562), 3, Spice{"salt", "p_salt.png"});
  auto& pepperShaker = addParked<Shaker>(board(722, 302), 3, Spice{"pepper", "p_pepper.png"});
  auto& stirSpoon = addStirSpoon();

  addStep<EggCrack>({.voice = "c_add egg.mp3", .enter = {eggBowl}, .hand = board(713, 580)},
                    {.bowl = eggBowl, .eggs = eggs, .yolks = yolks});
  // The pepper shaker enters here too, ready for the next step.
  addStep<ShakerPour>({.voice = "c_add salt.mp3", .enter = {saltShaker, pepperShaker}, .hand = upperHand()},
                      {.shaker = saltShaker, .fills = salt, .pourPoint = workArea(560, 680)});
  addStep<ShakerPour>({.voice = "c_add pepper.mp3", .hand = lowerHand()},
                      {.shaker = pepperShaker, .fills = pepper, .pourPoint = workArea(530, 600)});
  addStep<Stir>({.voice = "c_mix it well.mp3", .enter = {stirSpoon}, .hand = spoonHand()},
                {.tool = stirSpoon, .mixture = mixture, .stages = {{4, "po1_ani2.png"}, {14, "po1_ani3.png"}}});
}

}  // namespace whisk
