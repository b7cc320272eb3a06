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

// The most slices a round shape is cut into, for shapes large on the output.
inline constexpr int kMaxSlices = 20;

// The round shapes (sphere, capsule, cylinder) come cut into as many slices round their axis as
// `RoundSlices` gives for their size on the output; the rest have one form and ignore it.
// Built on first use and kept.
const UnitMesh& UnitMeshOf(PrimitiveType type, int slices = kMaxSlices);

// The fewest slices whose outline keeps within half an output pixel of the true circle of
// `radius` output pixels (up to kMaxSlices): a small ball needs far fewer triangles.
int RoundSlices(float radius);

}  // namespace engine::draw
