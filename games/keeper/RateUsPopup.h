// RateUsPopup: the rating timer, one for the whole app run (the first copy survives scene
// loads, later ones remove themselves). While the rating status is "REMIND" it counts the
// seconds played into "POPUPSECONDS"; at showEveryXSeconds it waits until no round is running
// and starts again from 0. It shows nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

class RateUsPopup : public engine::Component {
public:
    static inline engine::Ref<RateUsPopup> instance;
    static inline const std::string secondsKey = "POPUPSECONDS";
    static inline const std::string statusKey = "RATEPOPUPPREF";
    static inline const std::string remind = "REMIND";

    int showEveryXSeconds = 180;
    int counter = 0;

    void Awake() override;
    void Start() override;

private:
    engine::Routine Count();
};
