// Finding scene objects the way the bridge and the hubs name them: a child path below an active
// root object.
#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

// The object at `path` below the active object `root` (inactive children included), or nullptr.
engine::GameObject* FindUnder(std::string_view root, std::string_view path);
