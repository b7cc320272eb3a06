// KilledBy: the panel shown when the player's leader is killed — who did it, and the restart.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class KilledBy : public engine::Component {
public:
    engine::Ref<engine::Text> killerName;

    void KilledByMethod();
    void Restart();
};
