// SheetController: a breakable sheet of sheet mode. It drops in from above to its height, may
// then move up and down (with two gears), cracks a little at every hit and breaks at its last,
// dropping a coin or a power-up now and then.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace Tumblor {

class SheetController : public engine::Component {
public:
    float speedVer = 2;
    std::vector<std::string>
        sheetState;  // set in the scene: entry k is the look with k + 1 hits left
    std::array<float, 2> posYGear{0.8f, -0.8f};  // set in the scene
    engine::Ref<engine::SpriteRenderer> spriteRenderUnit;
    float posY = 2;  // set by the manager before the drop-in ends
    int healPoint = 1;
    float maxY = 4.5f;
    float minY = 0.5f;
    float shakeDuration = 0.1f;
    engine::Vector3 originalPos{0};
    bool isMove = false;  // set by the manager

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool broken() const { return broken_; }

    engine::Routine FallDown();
    engine::Routine MoveVer(float speed);
    engine::Routine ActiveMove();
    engine::Routine DropCollect();

private:
    void ShowLook();
    bool broken_ = false;
};

}  // namespace Tumblor
