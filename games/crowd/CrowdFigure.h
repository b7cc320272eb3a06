// CrowdFigure: the people of the town as figure models — a body and legs that wear the group's
// look, a head, a crown for leaders — and an animator whose idle, walk and run clips swing the
// legs from the hips.
#pragma once

#include "engine/core/GameObject.h"

namespace crowd_figure {
inline constexpr const char* kFollower = "crowd/follower";
inline constexpr const char* kLeader = "crowd/leader";

// Registers the two figures.
void Register();
// Gives `root` (standing on its origin, facing +z) the figure's skinned renderer, its
// OnScreenObjsCount, and its Animator and AnimationController.
void Build(engine::GameObject& root, bool leader);
}  // namespace crowd_figure
