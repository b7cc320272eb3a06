// ViewRect: a rectangle on the screen, origin bottom-left, y up — normalised (0..1) for a
// camera's viewport, pixels for where it lands on the reference screen.
#pragma once

namespace engine {

struct ViewRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    bool operator==(const ViewRect&) const = default;
};

}  // namespace engine
