// ButtonEffect: life for a button or sprite. By the object's tag it pulses every frame
// ("ButtonScale1": x then y swell to 1.15 and back in a 2 s cycle; "ButtonScale2": the whole
// object breathes slowly), and it answers the pointer: 1.2 under it, 0.8 pressed, 1 once it
// leaves. The pulses grow by a share of the scale per frame, so their size follows the frame rate.
#pragma once

#include "engine/core/Component.h"

class ButtonEffect : public engine::Component {
public:
    // The tuning a scene may set. The two pulses read only their own speed and clock; scaleSpeed
    // and timer are kept with them for scenes that carry those values.
    float scaleSpeed = 0.015f;
    float scaleSpeed1 = 0.005f;   // two-axis pulse: share of the scale per frame
    float scaleSpeed2 = 0.0015f;  // slow pulse: share of the scale per frame
    float timer = 0;
    float timer1 = 0;  // two-axis pulse clock, seconds
    float timer2 = 0;  // slow pulse clock, seconds

    static inline engine::Ref<ButtonEffect> Instance;  // the last one started

    void Start() override;
    void Update() override;

    bool ReceivesPointer() const override { return true; }
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;

private:
    void TwoAxisPulse();
    void SlowPulse();
};
