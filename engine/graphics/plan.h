#pragma once

#include <span>
#include <vector>

#include "engine/graphics/gpu.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// The least work that draws some quads. Without a graphics card the time goes into filling pixels, so transparent
/// margins and whatever lies behind something opaque are left out, and what is opaque is not blended.
/// The patches are in order from back to front.
using Plan = std::vector<gpu::Patch>;

/// Takes the quads from back to front, and waits for the pixels of their pictures.
Plan makePlan(std::span<const Quad> quads, Size target, Channels channels, gpu::Batcher& batcher);

/// What is known to be opaque in a target once a plan has been drawn over it. Both regions are shares of the target.
Region solidAfter(const Plan& plan, const Region& before, Size target);

}  // namespace engine
