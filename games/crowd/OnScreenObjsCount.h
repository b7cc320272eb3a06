// OnScreenObjsCount: counts the objects carrying it that a camera sees now; the follow camera
// pulls back as the count grows.
#pragma once

#include "engine/core/Component.h"

class OnScreenObjsCount : public engine::Component {
public:
    // Put back to 0 on every entry of the scene: the objects a reload destroys are never counted
    // down.
    static inline int ObjectCount = 0;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
