/*
 * Counts reserved canvas bytes for the whole process and makes threads wait for room. Constructing
 * a reservation adds its bytes to one shared budget under a mutex. Release, run by the destructor
 * and by move assignment, takes them off and wakes the waiters. A per-thread count decides whether
 * a thread may skip the wait.
 */
#include "engine/art/CanvasMemory.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine::art {
namespace {

struct Budget {
    std::mutex mutex;
    std::condition_variable freed;
    CanvasMemoryStats stats;
};

Budget& TheBudget() {
    static Budget budget;
    return budget;
}

thread_local size_t heldByThisThread = 0;

}  // namespace

void SetCanvasMemoryLimit(size_t bytes) {
    Budget& b = TheBudget();
    std::lock_guard lock(b.mutex);
    b.stats.limit = bytes;
    b.freed.notify_all();
}

CanvasMemoryStats CanvasMemory() {
    Budget& b = TheBudget();
    std::lock_guard lock(b.mutex);
    return b.stats;
}

void ResetCanvasMemoryPeak() {
    Budget& b = TheBudget();
    std::lock_guard lock(b.mutex);
    b.stats.peak = b.stats.inUse;
}

CanvasReservation::CanvasReservation(size_t bytes) : bytes_(bytes) {
    if (bytes_ == 0) return;
    Budget& b = TheBudget();
    std::unique_lock lock(b.mutex);
    // With a limit of 100 and 70 in use, a first request for 40 waits until at most 60 are in use.
    if (heldByThisThread == 0)
        b.freed.wait(lock,
                     [&] { return b.stats.inUse == 0 || b.stats.inUse + bytes_ <= b.stats.limit; });
    b.stats.inUse += bytes_;
    b.stats.peak = std::max(b.stats.peak, b.stats.inUse);
    heldByThisThread += bytes_;
}

CanvasReservation::~CanvasReservation() {
    Release();
}

CanvasReservation::CanvasReservation(CanvasReservation&& other) noexcept
    : bytes_(std::exchange(other.bytes_, 0)) {}

CanvasReservation& CanvasReservation::operator=(CanvasReservation&& other) noexcept {
    if (this != &other) {
        Release();
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void CanvasReservation::Release() {
    if (bytes_ == 0) return;
    Budget& b = TheBudget();
    {
        std::lock_guard lock(b.mutex);
        b.stats.inUse -= bytes_;
        // A moved reservation may be released on another thread, so min keeps this unsigned count
        // from wrapping below zero.
        heldByThisThread -= std::min(heldByThisThread, bytes_);
    }
    bytes_ = 0;
    // Waiters need different amounts, so all of them wake and test again.
    b.freed.notify_all();
}

}  // namespace engine::art
