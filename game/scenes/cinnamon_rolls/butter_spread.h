#pragma once

#include "game/scenes/steps/task_drag.h"

namespace whisk {

/// Butter appears wherever the knife has passed. In truth it lies there from the first pick on, under a picture of
/// the bare sheet that the knife rubs away. The step ends when the knife has met each of a scatter of hidden probes.
///
/// The knife meets a probe from well beyond the eraser's rim, so a probe that has not been met always lies in a bare
/// patch that a child can see. That rests on the sizes of "detectSpr_img.png" and "cr4_knife_brush.png".
class ButterSpread : public TaskDrag {
 public:
  struct Values {
    Tool& butterKnife;
    Node& doughSheet;
    Node& butterLayer;
  };
  ButterSpread(TaskStepScene& owner, const Values& given);

  Rect target() const override;

 private:
  void begin(Node& handle, Vec2 point) override;
  void drag(Vec2 point) override;
  void takeCover();
  void finish();

  const Values values;
  RenderTexture& butterCover;
  Sprite& eraser;
  Sprite& strokeSpot;
  /// Those that have been met carry `UsedTag`.
  Nodes butterProbes;
  bool coverTaken = false;
};

}  // namespace whisk
