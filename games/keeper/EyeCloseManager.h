// EyeCloseManager: the character blinks every 5 to 7 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
}

class EyeCloseManager : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;

    void Start() override { StartRoutine(Blink()); }

private:
    engine::Routine Blink();
};
