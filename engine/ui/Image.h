// Image: a UI picture drawn from a named sprite of the procedural art registry: whole, nine-sliced
// (borders kept, middle stretched) or partly filled (bars, radial timers).
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // a name in the art registry; empty draws a plain rect of the color
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360 only
    // Keeps the sprite's width-to-height ratio inside the rect (Simple and Filled).
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }  // 0 .. 1
    // Clamped to [0, 1]; a value that is not a number is refused with a log line.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
