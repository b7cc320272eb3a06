// TriggerSearch: a bot leader's scan — a trigger sphere that grows until a follower its leader
// can convert enters it (or it reaches full size and settles for a random node).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/crowd/GroupData.h"

class TriggerSearch : public engine::Component {
public:
    static constexpr float kGrowth = 50;  // scale units a second

    int scanArea = 20;
    engine::Ref<engine::Transform> SearchedTransform;
    engine::Vector3 startingScale{1};
    GroupRef data;
    bool ScanForFollowers = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void StartScan();
    void EndScan();
};
