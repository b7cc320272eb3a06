// ShopGUI: the skin shop's panel — the centred skin's name and price, the special points, and
// unlock (when it is locked), play (when it is owned) and back.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopGUI : public engine::Component {
public:
    static inline engine::Ref<ShopGUI> instance;

    engine::Ref<engine::Text> selectedItemText;
    engine::Ref<engine::Text> selectedItemPriceText;
    engine::Ref<engine::Text> specialPointsText;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Image> bottomSpecialPointImage;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void onUnlockButtonClick();
    void onPlayButtonClick();
    void OnBackButtonClick();
};
