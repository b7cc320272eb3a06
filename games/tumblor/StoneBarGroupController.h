// StoneBarGroupController: a vertical conveyor of three stone bars 4.5 apart. Placed below 0 it
// runs up, otherwise down; the bar leaving at the far end is put 4.5 behind the last one, so
// three bars keep running through the screen. Back to the pool 6 units behind the cube.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Tumblor {

class StoneBarController;

class StoneBarGroupController : public engine::Component {
public:
    static constexpr float topLimit = 7.5f;
    static constexpr float botLimit = -2;
    static constexpr float rangeOut = 6;
    static constexpr float distance = 4.5f;

    std::vector<engine::Ref<engine::Transform>> barTrans;
    std::vector<engine::Ref<StoneBarController>> stoneBarController;
    int pointer = 0;
    int tail = 2;
    engine::Vector3 dirVer{0, -1, 0};
    float speedVer = 3;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Routine SetStoneBar(float seconds);

private:
    engine::Transform* Bar(int i) const;
};

}  // namespace Tumblor
