// Button: a control that runs its onClick listeners when clicked (pressed and released over it)
// while interactable. `action` names the operation it calls; the driver lists and presses
// buttons by it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    std::string action;  // e.g. "OnGame6", "CallPay3"

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
