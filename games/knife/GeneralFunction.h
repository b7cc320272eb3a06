// GeneralFunction: the knife game's persistent canvas "GeneralFunction" drawn over both knife
// scenes: the apple counter and the shop's video button for apples. It removes itself when a
// scene other than the two knife scenes opens; a later copy removes itself at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

class GeneralFunction : public engine::Component {
public:
    static inline engine::Ref<GeneralFunction> intance;

    engine::Ref<engine::Text> appleLbl;     // "TopRightCorner/Text"
    engine::Ref<engine::Button> adsButton;  // "ShopUI/ParentBG/AdsBtn"

    void Awake() override;
    void Start() override;
    void Update() override;
    // Writes the apple balance into the counter.
    void UpdateApple();
    // "UpdateApple" from the bridge after video order 17.
    bool ReceiveMessage(std::string_view method, std::string_view argument) override;
};
