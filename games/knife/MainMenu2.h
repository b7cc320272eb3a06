// MainMenu2: the knife home's menu: play, the timed apple gift, the shop, the settings, the
// rating button and the way back to the hub. As the home's scene controller it makes the knife
// game's persistent objects when it wakes.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "games/knife/KnifeSceneController.h"

namespace engine {
class Button;
class FadeGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MainMenu2 : public KnifeSceneController {
public:
    static inline engine::Ref<MainMenu2> intance;  // the last one created

    engine::Ref<engine::Button> giftButton;
    engine::Ref<engine::Text> giftLable;
    engine::Ref<engine::FadeGroup> giftLableCanvasGroup;
    engine::Ref<engine::GameObject> giftBlackScreen;
    engine::Template giftParticle;
    engine::Ref<engine::Image> selectedKnifeImage;
    engine::AudioClipRef giftSfx;
    engine::Ref<engine::GameObject> starBtn;
    int timeForNextGift = 120;  // minutes
    int minGiftApple = 40, maxGiftApple = 70;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Back();
    void OnPlayClick();
    void OpenShopUI();
    void OpenSettingUI();
    void OnGiftClick();
    void updateGiftStatus();
};
