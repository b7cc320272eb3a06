/*
 * Finds the leader through group 0, then eases towards a spot offset from it by a height taken
 * from the on-screen count. While there is no leader the camera stays put and looks again each
 * frame.
 */
#include "games/crowd/camFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "shell/ExtensionMethods.h"

float camFollower::Distance(int objects) const {
    return ExtensionMethods::RemapClamped(static_cast<float>(objects), 0, 100, remapDistance.x,
                                          remapDistance.y);
}

void camFollower::Update() {
    if (!target) {
        GameManager* gm = GameManager::Instance.get();
        if (gm && !gm->data.empty()) data = gm->data[0];
        if (data && data->groupLeader) target = &data->groupLeader->transform();
        if (!target) {
            crowd_log::Once("Player Not Found");
            return;
        }
    }
    const float d = Distance(OnScreenObjsCount::ObjectCount);
    // 50 objects give a d of 22.5, so the camera aims 22.5 above and 33.75 behind along world z,
    // whichever way the leader faces.
    positionOffset = {0, d, -1.5f * d};
    // At 0.02 s a frame the lerp factor is 0.4.
    transform().setPosition(engine::math::Lerp(transform().position(),
                                               target->position() + positionOffset,
                                               engine::Time::deltaTime() * kFollow));
}
