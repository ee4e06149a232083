#pragma once

/// All that a game needs of the engine.

#include "engine/application.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sprite.h"
#include "engine/log.h"
#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "engine/scene/controls.h"
