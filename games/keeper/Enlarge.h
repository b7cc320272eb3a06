// Enlarge: a pop-in. Its element collapses to nothing when it shows, then grows past its size
// by maxDilatationOffset and settles back, at enlargmentVelocity scale units a second.
#pragma once

#include "games/keeper/GUIEffect.h"

class Enlarge : public GUIEffect {
public:
    engine::Vector3 finalSize{1};
    float enlargmentVelocity = 9;
    float maxDilatationOffset = 0.12f;
    bool reachedMaxDilatation = false;

    void Awake() override;
    void OnEnable() override;
    void EffectUpdate() override;
    engine::Routine startEffect() override;
};
