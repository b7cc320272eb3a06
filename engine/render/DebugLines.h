// DebugLines: lines drawn for the developer (a ray, a path), kept for the frame they were drawn
// in. Nothing paints them in the game's picture — headless runs and tests read them instead.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct DebugLine {
    Vector3 from{0};
    Vector3 to{0};
    Color color = Color::white;
};

class DebugLines {
public:
    DebugLines() = delete;

    // At most kMaxPerFrame lines a frame are kept; the rest are dropped.
    static constexpr size_t kMaxPerFrame = 1024;
    static void Draw(const Vector3& from, const Vector3& to, const Color& color);
    // The lines drawn during the current frame (empty once a new frame has begun).
    static const std::vector<DebugLine>& Lines();
};

}  // namespace engine
