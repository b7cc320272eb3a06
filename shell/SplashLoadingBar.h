// SplashLoadingBar: the boot screen's bar, filled by the share of the boot wait that has passed.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class SplashLoadingBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;  // a Filled image
    float seconds = 3.0f;             // the wait it shows

    void Update() override;
};
