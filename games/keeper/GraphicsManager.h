// GraphicsManager: the keeper game's effect templates (copied by hits, arrows and points) and
// the sky, which holds a colour pair 5 s and then fades to another over 10 s, for ever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "games/keeper/BgColorTemplate.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

class GraphicsManager : public engine::Component {
public:
    static inline engine::Ref<GraphicsManager> instance;

    engine::Template hitParticle;
    engine::Template specialHitRing;
    engine::Template specialArrowParticle;
    engine::Template plusOneEffect;
    std::vector<BgColorTemplate> colorTemplates;
    engine::Ref<engine::SpriteRenderer> AlphaFade;  // tinted with the pictures below it
    float changeBGTimer = 5;
    float bgLerperTime = 10;

    void Awake() override { instance = this; }
    void Start() override { StartRoutine(BGColorFade()); }

    void SpawnPlusOneEffect(const engine::Vector3& pos);

    static constexpr float kEffectSeconds = 3;

private:
    engine::Routine BGColorFade();
    void Paint(const BgColorTemplate& from, const BgColorTemplate& to, float p);
};
