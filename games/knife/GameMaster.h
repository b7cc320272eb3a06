// GameMaster: the knife game's persistent root. It carries the apple display and shop canvas,
// the sound controller and the sound holder across the two knife scenes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameMaster : public engine::Component {
public:
    static inline engine::Ref<GameMaster> instance;

    void Awake() override;
    void Update() override;
};
