// Sprite: a named picture of the procedural art registry and the patch of world it covers.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {

struct Sprite {
    std::string name{};         // art registry key; empty draws nothing
    Vector2 size{1, 1};         // world units at scale 1
    Vector2 pivot{0.5f, 0.5f};  // where the transform's origin sits: (0, 0) bottom-left .. (1, 1)
    // Texels per world unit the picture is made at; none lets the drawer choose from the screen.
    std::optional<float> pixelsPerUnit{};

    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
