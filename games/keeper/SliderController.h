// SliderController: sweeps a slider from 0 to 1 and back every 2.5 s for as long as it shows
// (the tutorial's drag hint; real time, as the tutorial stops the clock).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
}

class SliderController : public engine::Component {
public:
    engine::Ref<engine::Slider> slide;

    // One sweep at a time: starting it again on activation replaces the running one.
    void OnEnable() override;

private:
    engine::Routine Sweep();
};
