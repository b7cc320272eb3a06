// ArenaShadow: a soft dark disc on the floor under a character or a ball, so the eye can tell
// how high things are; it goes when nothing is below (over the edge).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ArenaShadow : public engine::Component {
public:
    float width = 1;  // metres across at scale 1 of the owner

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> disc_;
};
