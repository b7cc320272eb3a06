/*
 * Keeps a graphic's own alpha within range and works out the drawn alpha afresh on each call, so
 * changes to fade groups show at once.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Graphic::setAlpha(float alpha) {
    if (std::isnan(alpha)) {
        log::Warn("alpha of '{}' ignored: not a number", name());
        return;
    }
    color.a = std::clamp(alpha, 0.0f, 1.0f);
}

float Graphic::EffectiveAlpha() const {
    // A color.a of 0.8 under one group at 0.5 gives 0.4.
    return color.a * FadeGroup::At(gameObject()).alpha;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace engine
