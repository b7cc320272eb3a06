// CharacterManager: marks the guarded character; arrows aim at its position.
#pragma once

#include "engine/core/Component.h"

class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> instance;

    void Awake() override { instance = this; }
};
