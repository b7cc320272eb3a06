/*
 * Gives effects their frame: Update passes control to EffectUpdate while isExecuting is set, and
 * startEffect waits, then hands over to the effect routine. The base leaves isExecuting for
 * subclasses to raise.
 */
#include "games/keeper/GUIEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void GUIEffect::Update() {
    if (isExecuting) EffectUpdate();
}

void GUIEffect::Initialize() {
    if (auto* r = gameObject().GetComponent<engine::RectTransform>()) rect = r->sizeDelta();
}

engine::Routine GUIEffect::startEffect() {
    co_await engine::WaitRealSeconds{secondsToWaitToStart};
    co_await effect();
}

engine::Routine GUIEffect::effect() {
    co_await engine::NextFrame{};
}
