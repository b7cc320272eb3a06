// FadeText: a text that breathes — it fades from opaque white to clear over effectTime and
// back, for as long as it shows (real time, so it breathes over a paused round too).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FadeText : public engine::Component {
public:
    float effectTime = 1;

    void OnEnable() override { StartRoutine(Fade()); }

private:
    engine::Routine Fade();
};
