// Finding scene objects the way the bridge and the hubs name them: a child path below an active
// object of the active scene.
#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

// The object at `path` below the active object `root` of the active scene (inactive children
// included), or nullptr. Objects kept across scene loads are not searched: a persistent object of
// the same name must not stand in for the scene's own.
engine::GameObject* FindUnder(std::string_view root, std::string_view path);
