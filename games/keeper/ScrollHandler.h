// ScrollHandler: tracks swipes over the shop's row. While the finger is down it reports each
// frame's movement; on release that movement is left as momentum, which loses 3 pixels a frame
// and stops below 5.
#pragma once

#include "engine/core/Component.h"

class ScrollHandler : public engine::Component {
public:
    static inline engine::Ref<ScrollHandler> instance;

    float previousMousePosition = 0;
    float newMousePosition = 0;
    float positionVariation = 0;
    bool isScrolling = false;
    float scrollPower = 0;

    void Awake() override { instance = this; }
    void Update() override;
    // Before the shop handler, which reads this frame's movement.
    int ExecutionOrder() const override { return -1; }
};
