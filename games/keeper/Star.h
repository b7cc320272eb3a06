// Star: a star falling through the keeper round, spinning. Caught by the keeper's ring, it
// flies to the special-points counter in 0.3 s and adds one special point, in any state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class Star : public engine::Component {
public:
    bool moving = true;
    bool taken = false;
    float speed = 2;
    float rotSpeed = 5;
    engine::Vector3 returnPosition{0};

    void Start() override { RandomizePosition(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void RandomizePosition();

    // Where stars are born, and below which an uncaught one is gone for good.
    static constexpr float kHalfBand = 2.4f;
    static constexpr float kBornY = 8;
    static constexpr float kRemoveY = -30;

private:
    engine::Routine CollectRoutine();
};
