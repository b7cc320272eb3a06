/*
 * Runs one swell-and-settle routine from either of two triggers: enabling the object, or a text
 * that differs from the copy saved on the last change. Each trigger stops the running routine
 * first, so two never write the scale at once.
 */
#include "games/keeper/TextBumperEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void TextBumperEffect::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
    // Saving the initial text keeps the first Update from taking it for a change.
    if (engine::Text* t = text.get()) savedText = t->text();
    normalTextScale = transform().localScale();
}

void TextBumperEffect::OnEnable() {
    if (!onEnableTrigger) return;
    StopAllRoutines();
    StartRoutine(triggerBumpEffect());
}

void TextBumperEffect::Update() {
    engine::Text* t = text.get();
    if (onEnableTrigger || !t || t->text() == savedText) return;
    savedText = t->text();
    StopAllRoutines();
    StartRoutine(triggerBumpEffect());
}

engine::Routine TextBumperEffect::triggerBumpEffect() {
    const engine::Vector3 rest = normalTextScale;
    // Measured from the saved scale, so interrupted bumps don't add up: 1 always peaks at 1.15 by
    // default.
    const engine::Vector3 peak = rest + engine::Vector3{bumpvalue};
    for (const bool grow : {true, false}) {
        float p = 0;
        while (p <= 1) {
            p += engine::Time::deltaTime() / 0.15f;
            transform().setLocalScale(grow ? engine::math::Lerp(rest, peak, p)
                                           : engine::math::Lerp(peak, rest, p));
            co_await engine::EndOfFrame{};
        }
    }
}
