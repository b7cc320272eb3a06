/*
 * Maps a tween's normalised time to its progress, one closed formula per ease. EaseValue clamps
 * the time and settles both ends before it picks a formula; the bounce eases share OutBounce and
 * the back eases share kBack.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // overshoot of the back eases: about 10 %

// Four parabolas of equal steepness. Since n is d squared, neighbouring arcs meet at exactly 1: at
// t = 2/d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375. Changing one constant alone
// opens a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = math::Clamp01(t);
    // The formulas below are not exact at the ends in floating point; callers compare against
    // the target value, so the ends are pinned.
    if (t <= 0) return 0;
    // OutElastic shows the need: its formula gives about 1.0005 at t = 1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * math::kPi / 2);
        case Ease::OutSine:
            return std::sin(t * math::kPi / 2);
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(t * math::kPi));
        case Ease::InBack:
            // Negative until t reaches kBack / (kBack + 1), about 0.63, which is the pull
            // backwards before the move.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            // Period 0.3 of the tween, amplitude 1.
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * math::kPi / 3)) + 1;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace engine
