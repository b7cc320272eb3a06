// Material: how a mesh looks — a colour, an optional picture, whether it blends and any light of
// its own. Renderers share one through std::shared_ptr; two materials are the same only when
// they are the same object, so there is no comparison by value.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

struct Material {
    std::string name{};
    Color color = Color::white;  // alpha counts only when transparent
    std::string mainTexture{};   // art registry key; empty: plain colour
    bool transparent = false;    // blended with what is behind it
    // Light of its own, added to every face after the sun's shading (its alpha is unused): a
    // snow floor lifted to full white still lets its sides fall off darker. Black is none.
    Color emission = Color::black;

    bool operator==(const Material&) const = delete;
};

}  // namespace engine
