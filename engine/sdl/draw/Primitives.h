// Primitives: the unit shapes of PrimitiveType as triangles for the mesh painter. Every
// triangle winds so that (b − a) × (c − a) points out of the shape, which lighting and back-face
// culling rely on. Texture coordinates are SDL's (v grows downwards).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::draw {

struct UnitMesh {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;  // one per position
    std::vector<std::array<uint16_t, 3>> triangles;
};

// Built on first use and kept.
const UnitMesh& UnitMeshOf(PrimitiveType type);

}  // namespace engine::draw
