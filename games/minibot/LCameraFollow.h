// LCameraFollow: the arena's camera. It follows the player from above and behind, backs off a
// little at each growth, and plays the size-up badge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Image;
}

class LCameraFollow : public engine::Component {
public:
    static constexpr float kYoffset = 18;
    static constexpr float kZoffset = -25;
    static inline float newxoffset = 0;
    static inline float newyoffset = kYoffset;
    static inline float newzoffset = kZoffset;
    static inline engine::Ref<LCameraFollow> instance;

    engine::Ref<engine::Transform> FollowedObject;
    float Xoffset = 0;  // supplied with the scene
    float Yoffset = kYoffset;
    float Zoffset = kZoffset;
    engine::Ref<engine::Image> SizeUp;  // the badge shown at a growth

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void DoSize();
};
