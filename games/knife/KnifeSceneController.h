// KnifeSceneController: what the knife home and the knife round share — on waking, each makes
// the knife game's persistent objects (GameMaster, the apple display and shop, the sound
// controller) from `gameMaster` unless they already exist.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class KnifeSceneController : public engine::Component {
public:
    engine::Template gameMaster;  // set by the scene; KnifePersistentTemplate() by default

    void Awake() override;
};

// The persistent root of the knife game: GameMaster, the "GeneralFunction" canvas (apple
// counter "TopRightCorner/Text", the shop panel "ShopUI/ParentBG" with KnifeShop and its
// "AdsBtn", the settings panel with SettingUI, the in-game Toast) and the AudioController.
engine::Template KnifePersistentTemplate();
