// BoundaryController: the screen's corners in world units, read from the main camera when the
// scene starts: border[0] bottom-left, [1] top-left, [2] top-right, [3] bottom-right.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

namespace Tumblor {

class BoundaryController : public engine::Component {
public:
    static inline engine::Ref<BoundaryController> Instance;

    std::array<engine::Vector2, 4> border{};

    void Awake() override;

    float left() const { return border[0].x; }
    float right() const { return border[2].x; }
    float top() const { return border[2].y; }
};

}  // namespace Tumblor
