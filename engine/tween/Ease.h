// Ease: the shapes a tween's progress can follow, mapping normalised time to normalised progress.
#pragma once

namespace engine {

// Every tween starts with OutQuad unless it is given another ease.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InBounce,
    OutBounce,
    OutElastic,
};

// Progress at normalised time t. t is clamped to [0, 1]; every ease gives 0 at 0 and 1 at 1, and
// the back and elastic eases overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
