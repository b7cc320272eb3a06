// Material: how a mesh looks — a colour, an optional picture and whether it blends. Renderers
// share one through std::shared_ptr; two materials are the same only when they are the same
// object, so there is no comparison by value.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

struct Material {
    std::string name{};
    Color color = Color::white;  // alpha counts only when transparent
    std::string mainTexture{};   // art registry key; empty: plain colour
    bool transparent = false;    // blended with what is behind it

    bool operator==(const Material&) const = delete;
};

}  // namespace engine
