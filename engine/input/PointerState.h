// PointerState: what the input state knows about one pointer in the current frame, for the
// modules that follow pointers themselves (the event system, joysticks).
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <cstdint>

namespace engine {

struct PointerState {
    int fingerId = 0;
    Vector2 position{0};            // screen pixels, origin bottom-left
    Vector2 frameStartPosition{0};  // where the frame began (the press point in a Began frame)
    bool held = false;              // down now
    bool began = false;             // went down this frame
    bool ended = false;             // lifted or canceled this frame
    bool canceled = false;          // ended without a lift
    // Unique to this press of this finger, so a holder can tell a later press from its own.
    uint64_t press = 0;

    TouchPhase phase() const;
    Touch ToTouch() const;
};

}  // namespace engine
