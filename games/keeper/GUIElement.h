// GUIElement: a menu element with effects. Each time it shows it waits secondsToWaitToStart of
// real time and runs its spawn effects one after another; hiding it resets them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Graphic;
}
class GUIEffect;

class GUIElement : public engine::Component {
public:
    float secondsToWaitToStart = 0;
    std::vector<engine::Ref<GUIEffect>> spawnEffects;
    float originalAlpha = 1;

    void Awake() override;
    void OnEnable() override { StartRoutine(spawn()); }
    void OnDisable() override;

private:
    engine::Routine spawn();
    engine::Ref<engine::Graphic> graphic_;
};
