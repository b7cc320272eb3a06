// ScrollingBGController: the sky and hills drift with the camera at their own parallax, and the
// two ground pieces leapfrog each other as the cube passes them, so the ground never ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Tumblor {

class ScrollingBGController : public engine::Component {
public:
    float paralaxSpeed = 0.8f;  // set in the scene: how much of the camera's travel it follows
    // A layer drawn as two copies of a period this wide steps back a period once the camera has
    // gone a period past it, so a slow layer never runs out; 0 for none.
    float wrapWidth = 0;
    std::vector<engine::Ref<engine::Transform>> groundTrans;  // set in the scene: two pieces
    int head = 1;
    int tail = 0;
    float lastCameraX = 0;

    void Start() override;
    void Update() override;
};

}  // namespace Tumblor
