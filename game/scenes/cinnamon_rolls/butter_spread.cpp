/*
 * Lets a knife rub butter onto the dough by erasing a picture that hides it. The first pick paints
 * that picture and puts it over the finished butter layer; each drag then erases at the blade and
 * marks the hidden probes it meets. When all 48 are marked, the rest of the picture goes and the
 * knife returns.
 */
#include "game/scenes/cinnamon_rolls/butter_spread.h"

namespace whisk {
namespace {

/// Of the work area.
constexpr std::array<Vec2, 48> kProbePoints{{
    {223.29476f, 583.67334f},   {285.193115f, 582.674988f}, {347.091431f, 582.674988f}, {413.981567f, 580.678223f},
    {485.863525f, 571.692993f}, {554.750366f, 570.694641f}, {226.289856f, 515.78479f},  {296.175079f, 510.79303f},
    {358.073395f, 516.783203f}, {421.968445f, 519.778259f}, {492.852051f, 508.796295f}, {559.742188f, 501.80777f},
    {232.279999f, 439.909424f}, {308.155396f, 436.914337f}, {381.035706f, 436.914337f}, {452.917664f, 435.916016f},
    {534.783142f, 445.899597f}, {229.284943f, 369.025879f}, {311.150452f, 369.025879f}, {385.029114f, 368.027496f},
    {451.91925f, 371.022614f},  {534.783142f, 367.029144f}, {576.714294f, 410.95697f},  {239.268524f, 309.124207f},
    {311.150452f, 315.11438f},  {401.002899f, 307.127472f}, {473.883179f, 317.111115f}, {564.734009f, 307.127472f},
    {247.255371f, 251.219345f}, {325.127533f, 265.196381f}, {413.981567f, 257.209503f}, {483.86676f, 254.214432f},
    {557.745483f, 246.227524f}, {293.179962f, 222.266891f}, {282.197998f, 264.197998f}, {283.196381f, 341.071777f},
    {269.21936f, 401.971741f},  {368.057007f, 401.971741f}, {355.078308f, 315.11438f},  {363.065216f, 236.243942f},
    {503.833984f, 403.968445f}, {260.23407f, 469.860229f},  {352.083252f, 472.855316f}, {421.968445f, 472.855316f},
    {384.030762f, 550.727417f}, {255.242279f, 545.735596f}, {427.958618f, 338.076691f}, {420.970093f, 399.975006f},
}};

/// From the finger to the knife's blade.
Vec2 blade() { return Vec2{-60, 80} * minscale1; }

}  // namespace

ButterSpread::ButterSpread(TaskStepScene& owner, const Values& given)
    : TaskDrag(owner, given.butterKnife),
      values(given),
      butterCover(owner.add<RenderTexture>()),
      eraser(owner.addHiddenProp("cr4_knife_brush.png")),
      strokeSpot(owner.addHiddenProp("detectSpr_img.png")) {
  butterCover.z = 10;
  butterCover.visible = false;
  eraser.scale = 0.8f * minscale1;
  eraser.blend = Blend::Erase;
  for (const Vec2 point : kProbePoints) {
    butterProbes.push_back(scene.addHiddenProp("detectSpr_img.png", scene.workArea(point)));
  }
}

// Bounds for the tool's own position, not the blade's. The numbers are the probes' outermost
// coordinates rounded outwards, such as 223.29 to 223 and 576.71 to 577, and taking `blade()` off
// turns them into places for the tool.
Rect ButterSpread::target() const {
  return Rect::between(scene.workArea(223, 222) - blade(), scene.workArea(577, 584) - blade());
}

void ButterSpread::begin(Node& handle, Vec2 point) {
  TaskDrag::begin(handle, point);
  // Once only: painting the cover again at a later pick would hide the butter already spread.
  if (!coverTaken) takeCover();
}

void ButterSpread::takeCover() {
  coverTaken = true;
  butterCover.clear({});
  butterCover.paint({scene.background, scene.table, &values.doughSheet});
  // Both show at the same moment, so the butter is covered from the start.
  butterCover.visible = values.butterLayer.visible = true;
}

void ButterSpread::drag(Vec2 point) {
  tool.position = point;
  eraser.position = strokeSpot.position = point + blade();
  eraser.visible = true;  // To the cover only: it never shows on the screen.
  butterCover.paint({&eraser}, Channels::AlphaOnly);
  eraser.visible = false;

  for (Node& probe : butterProbes) {
    // The hint goes by the eraser's bounds and the count by those of `strokeSpot`. This test comes
    // first so that a probe already met hides the hint too.
    if (probe.bounds().intersects(eraser.bounds())) scene.hideHint();
    if (probe.tag == UsedTag || !probe.bounds().intersects(strokeSpot.bounds())) continue;
    // The tag lets a probe count once, however often the knife passes. The count must start at 0
    // for the total to come out at 48.
    probe.tag = UsedTag;
    ++scene.stepProgress;
  }
  if (scene.stepProgress == std::ssize(butterProbes)) finish();
}

void ButterSpread::finish() {
  // Comes first, because `stepProgress` stays at 48 and another drag would finish the step a
  // second time.
  scene.drop();
  // Any bare patches left between the strokes turn to butter here.
  butterCover.visible = false;
  audio().stopEffects();
  tool.run(sequence(moveTo(0.5f, scene.homePosition), DelayTask(Job::ToolLeaves),
                    scene.DelayParticle(values.butterLayer), wait(0.5f), scene.nextStep()));
}

}  // namespace whisk
