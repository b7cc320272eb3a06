/*
 * A press moves the stick under the finger before handing it the pointer; each Update while it
 * isn't held puts it back at rest.
 */
#include "games/snowball/ArenaStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"

void ArenaStick::OnPointerDown(engine::PointerEventData& e) {
    engine::Joystick* s = stick.get();
    if (!s) return;
    s->transform().setPosition({e.position, 0});
    s->BeginWithPointer(e.pointerId);
}

void ArenaStick::Update() {
    engine::Joystick* s = stick.get();
    if (s && !s->isHeld()) s->transform().setPosition({rest, 0});
}
