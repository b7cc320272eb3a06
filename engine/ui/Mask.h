// Mask: clips everything below it to its own rect, for drawing and for hits (a hit outside the
// mask misses what it clips). Clipping is by the axis-aligned screen rect.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Mask : public Component {
public:
    // The screen rect the elements below are clipped to.
    Rect ClipRect() const;
};

}  // namespace engine
