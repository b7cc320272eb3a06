// PlayerMaterialChanger: the look chooser on the menu's preview figure — Q / E or the arrows
// step through the bot groups' looks (entries 1 and up, wrapping), and the player's group takes
// the one chosen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GameManager;

class PlayerMaterialChanger : public engine::Component {
public:
    engine::Ref<GameManager> gameMangerInstance;
    engine::Ref<engine::GameObject> preview;  // the figure dressed in the look
    int currentIndex = 0;
    int lastIndex = -1;

    void Start() override;
    void Update() override;

    // currentIndex brought into 1 .. last: above it gives 1, 0 or below gives the last.
    static int Wrap(int index, int last);
};
