// KnifeShop: the knife shop panel of the knife game's persistent canvas. It lists every knife,
// shows the selected one large, unlocks the selected knife or a random locked one for apples,
// and hands the chosen knife to the round.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class KnifeShopItem;

class KnifeShop : public engine::Component {
public:
    static inline engine::Ref<KnifeShop> intance;           // the first shop
    static inline engine::Ref<KnifeShopItem> selectedItem;  // the entry currently selected

    engine::Ref<engine::GameObject> shopUIParent;  // the shop panel
    engine::Ref<engine::GameObject> AdsBtn;        // video button for apples
    engine::Template shopKnifeTemplate;            // one KnifeShopItem entry
    engine::Ref<engine::Transform> shopPageContent;
    engine::Ref<engine::Text> unlockKnifeCounterLbl;
    engine::Ref<engine::Button> unlockNowBtn, unlockRandomBtn;
    engine::Ref<engine::Image> selectedKnifeImageUnlock, selectedKnifeImageLock;
    engine::Ref<engine::Text> selectedKnifeImageName;
    engine::Ref<engine::GameObject> knifeBackeffect1, knifeBackeffect2;
    int UnlockPrice = 250;
    int UnlockRandomPrice = 200;
    std::vector<engine::Template> shopKnifeList;  // index 0 is the free default knife
    std::vector<std::string> shopKnifeName;
    std::vector<std::string> shopKnifeSprite;  // the picture of each knife, same order
    engine::AudioClipRef onUnlocksfx, RandomUnlockSfx;
    std::vector<engine::Ref<KnifeShopItem>> shopItems;
    bool unlockingRandom = false;

    void Start() override;
    void SetupShop();
    // Shows the panel with the stored knife selected.
    void showShop();
    void UpdateUI();
    void UnlockKnife();
    void UnlockRandomKnife();
    // Apples += 500 (a tester's control).
    void AddApple();
    void addApple();

private:
    engine::Routine RandomUnlockRoutine();
    bool AllUnlocked() const;
};
