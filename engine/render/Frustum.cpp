#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Planes of the clip volume −w <= x, y, z <= w read off the matrix rows.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 w = row(3);
    planes_ = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
    for (glm::vec4& p : planes_) {
        float len = glm::length(Vector3(p));
        if (len > 0) p /= len;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        Vector3 n(p);
        float distance = glm::dot(n, box.center) + p.w;
        float reach = glm::dot(box.extents, glm::abs(n));
        if (distance + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
