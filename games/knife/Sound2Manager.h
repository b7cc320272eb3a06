// Sound2Manager: a persistent sound holder of the knife game. It keeps to the persistence rule of
// the game's other persistent objects and plays nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Sound2Manager : public engine::Component {
public:
    static inline engine::Ref<Sound2Manager> instance;

    void Awake() override;
    void Update() override;
};
