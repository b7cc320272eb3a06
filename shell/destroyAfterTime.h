// destroyAfterTime: a tap-to-dismiss hint. The first time the pointer goes down anywhere, the
// hint's sprite fades out over one second and then the hint (its parent object, or the sprite's
// own object when it has none) is removed. Later taps change nothing.
#pragma once

#include "engine/core/Component.h"

class destroyAfterTime : public engine::Component {
public:
    static constexpr float kSeconds = 1.0f;

    bool Done = false;  // the dismissal has begun

    void Update() override;

private:
    engine::Routine FadeAndRemove();
};
