/*
 * Measures from a start time taken in Awake instead of summing frames.
 */
#include "app/desktop/Countdown.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace arcade::desktop {

void Countdown::Awake() {
    startedAt_ = gameObject().engine().time().unscaledTime;
}

float Countdown::secondsLeft() const {
    const double ran = gameObject().engine().time().unscaledTime - startedAt_;
    // Clamped, so a late frame still reports exactly 0 on the last tick.
    return std::max(0.0f, seconds_ - static_cast<float>(ran));
}

void Countdown::Update() {
    if (done_) return;
    const float left = secondsLeft();
    if (onTick) onTick(left);
    if (left > 0) return;
    // Set before onDone, so the handler already sees done().
    done_ = true;
    if (onDone) onDone();
}

}  // namespace arcade::desktop
