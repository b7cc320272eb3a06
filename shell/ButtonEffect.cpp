#include "shell/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
constexpr float kPulseTop = 1.15f;
}

void ButtonEffect::Start() {
    Instance = this;
}

void ButtonEffect::Update() {
    if (CompareTag("ButtonScale1"))
        TwoAxisPulse();
    else if (CompareTag("ButtonScale2"))
        SlowPulse();
}

// x swells for 0.5 s and shrinks back for 0.5 s, then y does the same; then the cycle restarts.
void ButtonEffect::TwoAxisPulse() {
    timer1 += engine::Time::deltaTime();
    Vector3 s = transform().localScale();
    if (timer1 > 0 && timer1 <= 0.5f) {
        s.x += s.x * scaleSpeed1;
        if (s.x > kPulseTop) s = {kPulseTop, 1, 1};
    } else if (timer1 > 0.5f && timer1 <= 1.0f) {
        s.x -= s.x * scaleSpeed1;
        if (s.x < 1) s = {1, 1, 1};
    } else if (timer1 > 1.0f && timer1 <= 1.5f) {
        s.y += s.y * scaleSpeed1;
        if (s.y > kPulseTop) s = {1, kPulseTop, 1};
    } else if (timer1 > 1.5f && timer1 <= 2.0f) {
        s.y -= s.y * scaleSpeed1;
        if (s.y < 1) s = {1, 1, 1};
    } else {
        timer1 = 0;
    }
    transform().setLocalScale(s);
}

// Grows for 0.6 s and shrinks for 0.6 s. Shrinking by the same share ends a little below 1, so
// the first frame after the cycle snaps back to 1 and the next one restarts the clock.
void ButtonEffect::SlowPulse() {
    timer2 += engine::Time::deltaTime();
    Vector3 s = transform().localScale();
    if (timer2 >= 0 && timer2 < 0.6f)
        s += s * scaleSpeed2;
    else if (timer2 >= 0.6f && timer2 < 1.2f)
        s -= s * scaleSpeed2;
    else if (s.x < 1)
        s = {1, 1, 1};
    else
        timer2 = 0;
    transform().setLocalScale(s);
}

void ButtonEffect::OnPointerEnter(engine::PointerEventData&) {
    transform().setLocalScale({1.2f, 1.2f, 1.2f});
}
void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
    transform().setLocalScale({0.8f, 0.8f, 0.8f});
}
void ButtonEffect::OnPointerUp(engine::PointerEventData&) {
    transform().setLocalScale({1.2f, 1.2f, 1.2f});
}
void ButtonEffect::OnPointerExit(engine::PointerEventData&) {
    transform().setLocalScale({1, 1, 1});
}
