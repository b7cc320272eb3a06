/*
 * Pointer events set and clear two flags, hovered and pressed, and the state and tint are worked
 * out from them at each call. Whether the control is interactable is asked afresh too, so a change
 * there shows without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && FadeGroup::At(gameObject()).interactable;
}

Selectable::State Selectable::state() const {
    // The order is the priority: a control both hovered and pressed shows as pressed.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::tint() const {
    switch (state()) {
        case State::Disabled:
            return colors.disabled;
        case State::Pressed:
            return colors.pressed;
        case State::Highlighted:
            return colors.highlighted;
        case State::Normal:
            break;
    }
    return colors.normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    pressed_ = true;
    OnPressed(e);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // A control disabled in mid-press must not come back looking pressed.
    hovered_ = pressed_ = false;
}

}  // namespace engine
