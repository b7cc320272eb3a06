// KnifeShopItem: one knife of the shop's list: its picture and name, the lock overlay of a
// locked knife, the frame of the selected one, and what a tap on it does.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class KnifeShop;

class KnifeShopItem : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Image> bgImage,
        knifeImage;  // knifeImage: a Mask and the lock overlay child
    engine::Ref<engine::Text> knifeName;
    engine::Ref<engine::GameObject> selectIamge;  // the selection frame
    engine::Color unlockKnifeBGColor = engine::Color::Hex(0x8a5a34);
    engine::Color lockKnifeBGColor = engine::Color::Hex(0x5a6480);
    engine::Color unlockKnifeColor = engine::Color(1, 1, 1, 0);
    engine::Color lockKnifeColor = engine::Color::Hex(0x181a22);
    engine::AudioClipRef unlockKnifesfx, lockKnifesfx, confirmKnifeSfx;
    engine::Ref<KnifeShop> shopRef;
    engine::Template knifeRef;

    void setup(int i, KnifeShop& shop);
    bool selected() const;
    void selected(bool on);
    bool KnifeUnlock() const;
    void KnifeUnlock(bool on);
    void OnClick();
    void UpdateUIColor();
};
