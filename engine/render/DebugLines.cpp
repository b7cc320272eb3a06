/*
 * Holds the current frame's debug lines in one static list shared by drawing and reading. No
 * clearing call is needed: the first use of either in a new frame empties the list.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
struct Kept {
    // All bits set, a count no real frame reaches, so the first use takes the new-frame path.
    uint64_t frame = ~uint64_t{0};
    std::vector<DebugLine> lines;
};

Kept& ForThisFrame() {
    static Kept kept;
    const uint64_t now = Time::frameCount();
    if (kept.frame != now) {
        kept.frame = now;
        kept.lines.clear();
    }
    return kept;
}
}  // namespace

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color) {
    Kept& kept = ForThisFrame();
    if (kept.lines.size() < kMaxPerFrame) kept.lines.push_back({from, to, color});
}

const std::vector<DebugLine>& DebugLines::Lines() {
    return ForThisFrame().lines;
}

}  // namespace engine
