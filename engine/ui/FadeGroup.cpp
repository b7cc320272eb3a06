/*
 * Combines fade groups by walking from an object to the top of its hierarchy, multiplying alphas
 * (0.5 under 0.5 gives 0.25) and letting one false flag decide.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FadeGroup::setAlpha(float alpha) {
    if (std::isnan(alpha)) {
        log::Warn("FadeGroup alpha of '{}' ignored: not a number", name());
        return;
    }
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

FadeGroup::Effect FadeGroup::At(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const FadeGroup* group : t->gameObject().GetComponents<FadeGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha_;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends; a disabled group never stops it.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
