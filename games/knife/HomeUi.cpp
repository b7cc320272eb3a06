#include "games/knife/HomeUi.h"

#include "engine/ui/Button.h"

engine::Button& KnifeButton(engine::GameObject& parent, std::string name, std::string action,
                            UiBox box, const ButtonLook& look, std::string label,
                            std::function<void()> onClick) {
    engine::Button& button =
        MakeButton(parent, std::move(name), std::move(action), box, look, std::move(label), [] {});
    button.onClick.RemoveAllListeners();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}
