// LateralScoreWalls: a trigger just outside a side of the view. Every obstacle that leaves it
// scores a point, with a burst pointing back into the view and a plus-one effect.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "games/keeper/EffectBudget.h"

namespace engine {
class GameObject;
}

class LateralScoreWalls : public engine::Component {
public:
    engine::Template particleToUse;
    float plusOneXSpawn = 0;

    void OnTriggerExit2D(engine::Collider2D& other) override;
    void FireParticle(engine::GameObject& obst);

    static constexpr float kBurstSeconds = 3;

private:
    // A burst's sparks fly for 0.5 s at most; a heap swept out of the view at once still
    // scores every piece.
    EffectBudget bursts_{8, 0.5f};
};
