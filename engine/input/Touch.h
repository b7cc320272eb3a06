// Touch: one finger (or the mouse, as finger 0) as game code reads it for the current frame.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // held and moved since the last frame
    Stationary,  // held and still
    Ended,       // lifted this frame
    Canceled     // taken away this frame without a lift (the window lost focus)
};

struct Touch {
    int fingerId = -1;
    Vector2 position{0};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{0};  // pixels moved since the last frame; zero in the Began frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
