// FadeGroup: fades, locks or lets hits through a whole UI subtree at once. Its alpha multiplies
// the alpha of every graphic below it; interactable false makes every control below it refuse
// clicks; blocksRaycasts false makes the graphics below it invisible to hits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"

namespace engine {

class GameObject;

class FadeGroup : public Component, public Fadeable {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the groups above this one from having an effect below it.
    bool ignoreParentGroups = false;

    float alpha() const override { return alpha_; }
    // Clamped to [0, 1]; a value that is not a number is refused with a log line.
    void setAlpha(float alpha) override;

    // What the enabled groups on `object` and above it do to it together.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const GameObject& object);

private:
    float alpha_ = 1;
};

}  // namespace engine
