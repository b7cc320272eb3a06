/*
 * Wraps MakeButton for the knife's pages, blanking the click sound on a copy of the look so the
 * caller's look stays unchanged.
 */
#include "games/knife/HomeUi.h"

#include "engine/ui/Button.h"

engine::Button& KnifeButton(engine::GameObject& parent, std::string name, std::string action,
                            UiBox box, const ButtonLook& look, std::string label,
                            std::function<void()> onClick) {
    ButtonLook quiet = look;
    quiet.clickSound.clear();
    return MakeButton(parent, std::move(name), std::move(action), box, quiet, std::move(label),
                      std::move(onClick));
}
