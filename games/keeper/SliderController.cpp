/*
 * Drives the slider from an endless routine that moves the value a little each frame and restarts
 * whenever the component is enabled.
 */
#include "games/keeper/SliderController.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

void SliderController::OnEnable() {
    StopAllRoutines();
    StartRoutine(Sweep());
}

engine::Routine SliderController::Sweep() {
    float value = 0;
    while (true) {
        while (value <= 1) {
            // Each leg takes 1.25 s; the last step may pass 1 slightly.
            value += engine::Time::unscaledDeltaTime() / 1.25f;
            if (engine::Slider* s = slide.get()) s->setValue(value);
            co_await engine::NextFrame{};
        }
        while (value > 0) {
            value -= engine::Time::unscaledDeltaTime() / 1.25f;
            if (engine::Slider* s = slide.get()) s->setValue(value);
            co_await engine::NextFrame{};
        }
    }
}
