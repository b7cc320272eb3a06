// PointerEventData: what a pointer event tells its handler. One lives per pointer for the whole
// press, so a handler sees the press position and the pressed object in every later event.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;         // the finger (the mouse is 0)
    int button = 0;            // always 0: the primary button
    Vector2 position{0};       // screen pixels, origin bottom-left
    Vector2 delta{0};          // pixels moved since the last frame
    Vector2 pressPosition{0};  // where the current press went down
    // The object that received the down of the current press; empty when the press hit nothing.
    Ref<GameObject> pointerPress;
    // The object the pointer is over (after bubbling to a receiver).
    Ref<GameObject> pointerEnter;
    // The object actually hit, before bubbling.
    Ref<GameObject> hitObject;
    // Still a click when released over the press object.
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine
