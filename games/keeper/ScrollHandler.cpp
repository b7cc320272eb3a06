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
        if (isScrolling) positionVariation = scrollPower = newMousePosition - previousMousePosition;
        previousMousePosition = newMousePosition;
        isScrolling = true;
    } else {
        isScrolling = false;
    }
}
