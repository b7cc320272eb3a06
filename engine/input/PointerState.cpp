/*
 * Turns one pointer's flags and positions into a touch: began outranks ended, ended outranks
 * movement, and a press starts with zero delta.
 */
#include "engine/input/PointerState.h"

namespace engine {

TouchPhase PointerState::phase() const {
    if (began) return TouchPhase::Began;
    if (ended) return canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return position != frameStartPosition ? TouchPhase::Moved : TouchPhase::Stationary;
}

Touch PointerState::ToTouch() const {
    return {fingerId, position, began ? Vector2(0) : position - frameStartPosition, phase()};
}

}  // namespace engine
