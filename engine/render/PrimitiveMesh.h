// PrimitiveMesh: the unit shapes 3D scenes are built from, centred on their object's origin.
#pragma once

#include "engine/render/Bounds.h"

namespace engine {

enum class PrimitiveType {
    Box,       // 1 × 1 × 1
    Sphere,    // diameter 1
    Capsule,   // diameter 1, 2 tall along y
    Cylinder,  // diameter 1, 2 tall along y
    Plane,     // 10 × 10 in x-z, facing +y
    Quad,      // 1 × 1 in x-y, facing −z (towards a camera looking along +z)
};

// The shape's box in its own space.
Bounds PrimitiveBounds(PrimitiveType type);

}  // namespace engine
