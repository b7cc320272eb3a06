// GUIEffect: the base of the keeper menus' element effects. An element runs startEffect, which
// waits secondsToWaitToStart of real time and then runs the effect; while it executes, the
// effect's EffectUpdate runs every frame. Effects count unscaled time, so they play over the
// pause and tutorial panels, which stop the clock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class GUIEffect : public engine::Component {
public:
    float secondsToWaitToStart = 0;
    engine::Vector2 rect{0};  // the element's size, taken by Initialize
    bool isExecuting = false;
    bool isFinished = false;

    void Update() override;
    void OnDisable() override { isExecuting = false; }

    virtual void Initialize();
    virtual void EffectUpdate() {}
    virtual engine::Routine startEffect();
    virtual void reset() {}
    virtual engine::Routine effect();
};
