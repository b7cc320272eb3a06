// Frustum: the six planes of a camera's view volume, for culling boxes against what it sees.
#pragma once

#include "engine/render/Bounds.h"

#include <array>

#include <glm/mat4x4.hpp>

namespace engine {

class Frustum {
public:
    Frustum() = default;
    // From a world → clip matrix (projection × view, clip z in [−w, w]).
    explicit Frustum(const glm::mat4& worldToClip);

    // True when the box is at least partly inside; touching counts. Conservative near the
    // edges: a box just outside a corner of the volume may pass.
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_{};  // (normal, offset), inside where dot(n, p) + d >= 0
};

}  // namespace engine
