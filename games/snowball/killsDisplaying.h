// killsDisplaying: the arena's head-up display — the level number, and the round's knock-outs
// and revives, checked every frame and rewritten when a number changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class killsDisplaying : public engine::Component {
public:
    engine::Ref<engine::Text> LevelText;        // "第 N 关"
    engine::Ref<engine::Text> AllKillsText;     // bots out in all
    engine::Ref<engine::Text> PlayerKillsText;  // bots out by the player
    engine::Ref<engine::Text> ReviveText;       // revives left

    void Start() override;
    void Update() override;

private:
    // The numbers on show, so a text is rebuilt only when its number changes (-1: none yet).
    int shownKills_ = -1;
    int shownPlayerKills_ = -1;
    int shownRevives_ = -1;
};
