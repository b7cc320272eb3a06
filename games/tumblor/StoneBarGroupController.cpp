/*
 * Runs three bars as an endless conveyor: Awake collects them, a routine at each enable sets their
 * direction, speed and spacing, and Update sends the bar that leaves to the back. The bars move
 * themselves; this class only steers and repositions them. pointer is the bar next to leave and
 * tail the last in line.
 */
#include "games/tumblor/StoneBarGroupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/StoneBarController.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

// The bars are collected when the group is made rather than at its first frame: the pool hands
// the group out (and its enable step starts the layout) before that frame.
void StoneBarGroupController::Awake() {
    for (engine::Transform* child : transform().children()) {
        barTrans.emplace_back(*child);
        stoneBarController.emplace_back(child->gameObject().GetComponent<StoneBarController>());
    }
}

void StoneBarGroupController::OnEnable() {
    StartRoutine(SetStoneBar(0.1f));
}

engine::Transform* StoneBarGroupController::Bar(int i) const {
    return i >= 0 && i < static_cast<int>(barTrans.size()) ? barTrans[static_cast<size_t>(i)].get()
                                                           : nullptr;
}

engine::Routine StoneBarGroupController::SetStoneBar(float seconds) {
    // The position is read after the wait, so the group can still be placed once it is enabled.
    co_await engine::WaitSeconds{seconds};
    const engine::Vector3 at = transform().position();
    // The offsets below put bar 0 lowest and bar 2 highest, so bar 2 leaves first going up and bar
    // 0 going down.
    if (at.y < 0) {
        dirVer = {0, 1, 0};
        pointer = 2;
        tail = 0;
    } else {
        dirVer = {0, -1, 0};
        pointer = 0;
        tail = 2;
    }
    for (auto& bar : stoneBarController)
        if (StoneBarController* b = bar.get()) {
            b->DirVer = dirVer;
            b->SpeedVer = speedVer;
        }
    const float offsets[3] = {0.5f, 5, 9.5f};
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* bar = Bar(i)) bar->setPosition({at.x, at.y + offsets[i], 0});
}

void StoneBarGroupController::Update() {
    const engine::Vector3 at = transform().position();
    if (PlayerPast(at.x) > rangeOut)
        if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(gameObject());
    engine::Transform* lead = Bar(pointer);
    if (!lead) return;
    if (at.y < 0 && lead->position().y > topLimit) {
        // Going up, bar 2 passes 7.5 first, is put 4.5 below bar 0, and bar 1 leads next.
        tail = pointer + 1 >= 3 ? 0 : pointer + 1;
        if (engine::Transform* last = Bar(tail))
            lead->setPosition({at.x, last->position().y - distance, 0});
        pointer = pointer - 1 < 0 ? 2 : pointer - 1;
    } else if (at.y >= 0 && lead->position().y < botLimit) {
        tail = pointer - 1 < 0 ? 2 : pointer - 1;
        if (engine::Transform* last = Bar(tail))
            lead->setPosition({at.x, last->position().y + distance, 0});
        pointer = pointer + 1 >= 3 ? 0 : pointer + 1;
    }
}

}  // namespace Tumblor
