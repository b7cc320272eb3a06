// CrowdFigure: the people of the town, built from primitives — a body and legs that take the
// group's look, a head, a crown for leaders — with an animator whose idle, walk and run clips
// swing the legs from the hips.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <memory>

namespace crowd_figure {
// Adds the figure's parts under `root` (standing on its origin, facing +z) and its Animator and
// AnimationController on `root`. The body carries OnScreenObjsCount and FigureBody.
void Build(engine::GameObject& root, float height, bool crowned);
}  // namespace crowd_figure
