#include "games/keeper/ScrollHandler.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"

void ScrollHandler::Update() {
    if (scrollPower > 0) {
        scrollPower -= 3;
        if (engine::math::RoundToInt(scrollPower) < 5) scrollPower = 0;
    } else if (scrollPower < 0) {
        scrollPower += 3;
        if (engine::math::RoundToInt(scrollPower) > -5) scrollPower = 0;
    }
    if (engine::Input::GetMouseButton(0)) {
        newMousePosition = engine::Input::mousePosition().x;
        // A new touch starts from rest: the last touch's movement would otherwise make the row
        // jump on its first frame (also when the shop is opened again).
        positionVariation = isScrolling ? newMousePosition - previousMousePosition : 0;
        if (isScrolling) scrollPower = positionVariation;
        previousMousePosition = newMousePosition;
        isScrolling = true;
    } else {
        isScrolling = false;
    }
}
