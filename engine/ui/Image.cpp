/*
 * Sets the filled share of an image, refusing NaN first because std::clamp would let it through.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) {
        log::Warn("fill amount of '{}' ignored: not a number", name());
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
