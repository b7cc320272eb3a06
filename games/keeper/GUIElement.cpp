/*
 * Plays an element's effects in list order from one routine, started when the element shows. Each
 * effect is initialized, started and waited for before the next begins.
 */
#include "games/keeper/GUIElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/keeper/GUIEffect.h"

void GUIElement::Awake() {
    graphic_ = gameObject().GetComponent<engine::Graphic>();
    if (engine::Graphic* g = graphic_.get()) originalAlpha = g->color.a;
}

void GUIElement::OnDisable() {
    for (auto& ref : spawnEffects)
        if (GUIEffect* e = ref.get()) e->reset();
}

engine::Routine GUIElement::spawn() {
    co_await engine::WaitRealSeconds{secondsToWaitToStart};
    for (auto& ref : spawnEffects) {
        GUIEffect* e = ref.get();
        if (!e) continue;
        e->Initialize();
        co_await e->startEffect();
        // startEffect may return while EffectUpdate still has work, as Enlarge's does, so wait for
        // the flag too; an effect that is gone ends the wait.
        co_await engine::WaitWhile{[ref] { return ref && ref->isExecuting; }};
    }
}
