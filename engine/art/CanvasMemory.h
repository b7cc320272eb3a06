// CanvasMemory: a bound on the memory of the canvases that paint at the same time. A canvas
// keeps four bytes a pixel (a full-screen one at 1080 × 1920 is 8.3 MB) beside the picture it
// makes, so painters running side by side on every core could hold a large multiple of what the
// pictures themselves take.
// A canvas reserves its pixels here before it is made and waits while the others in flight
// would take the total over the limit.
#pragma once

#include <cstddef>

namespace engine::art {

// The default limit: two full-screen canvases at 1080 × 1920 (8.3 MB each) and small ones beside
// them; at 540 × 960 (2.1 MB each) every worker paints a full-screen one at once.
inline constexpr size_t kCanvasMemoryLimit = size_t{24} << 20;

struct CanvasMemoryStats {
    size_t inUse = 0;  // bytes reserved now
    size_t peak = 0;   // the most reserved at once since the last ResetPeak
    size_t limit = kCanvasMemoryLimit;
};

void SetCanvasMemoryLimit(size_t bytes);
CanvasMemoryStats CanvasMemory();
void ResetCanvasMemoryPeak();

// Holds `bytes` of the budget for its life. The first reservation of a thread waits until the
// bytes fit (or nothing else is reserved, so a canvas larger than the limit still paints, alone);
// one made while the thread already holds some never waits, so a painter that paints a part on
// a canvas of its own cannot deadlock against itself or others.
class CanvasReservation {
public:
    CanvasReservation() = default;
    explicit CanvasReservation(size_t bytes);
    ~CanvasReservation();
    CanvasReservation(CanvasReservation&& other) noexcept;
    CanvasReservation& operator=(CanvasReservation&& other) noexcept;
    CanvasReservation(const CanvasReservation&) = delete;
    CanvasReservation& operator=(const CanvasReservation&) = delete;

private:
    void Release();
    size_t bytes_ = 0;
};

}  // namespace engine::art
