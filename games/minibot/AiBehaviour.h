// AiBehaviour: a bot of the mini-bot arena. It wanders its navigation agent between random
// points, heads for a free mini-bot that enters its sensing ring, and meets rivals only by
// chance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
}
class ControlScript;

class AiBehaviour : public engine::Component {
public:
    float wanderSpeed = 4;   // m/s
    float wanderRadius = 0;  // drawn between 30 and 70 when the bot starts
    engine::Vector3 wanderPoint{0};
    engine::Ref<engine::NavMeshAgent> agent;
    bool tracking = false;
    engine::Vector3 trackedPoint{0};
    int StoredMINIBOTCOLLECTED = 0;  // the trail length last seen

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    void PickWanderPoint();
    int Trail() const;
    engine::Ref<ControlScript> control_;
};
