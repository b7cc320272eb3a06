// GraphicsManager: the keeper game's effect templates (copied by hits, arrows and points) and
// the sky, which holds a colour pair 5 s and then fades to another over 10 s, for ever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "games/keeper/BgColorTemplate.h"
#include "games/keeper/EffectBudget.h"

#include <vector>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

class GraphicsManager : public engine::Component {
public:
    static inline engine::Ref<GraphicsManager> instance;

    engine::Template hitParticle;
    engine::Template specialHitRing;
    engine::Template specialArrowParticle;
    engine::Template plusOneEffect;
    // The keeper's hits alive at once: a ring grows for 0.35 s, sparks fly for 0.4 s at most.
    EffectBudget hitRings{6, 0.35f};
    EffectBudget hitSparks{10, 0.4f};
    std::vector<BgColorTemplate> colorTemplates;
    // The sky under the camera's background: opaque strips, each showing the bottom colour
    // over the top one at its share (1 under the fading band), and specks of the bottom colour.
    struct SkyStrip {
        engine::Ref<engine::MeshRenderer> mesh;
        float share = 1;
    };
    std::vector<SkyStrip> sky;
    std::vector<engine::Ref<engine::SpriteRenderer>> skySpecks;
    float changeBGTimer = 5;
    float bgLerperTime = 10;

    void Awake() override { instance = this; }
    void Start() override { StartRoutine(BGColorFade()); }

    void SpawnPlusOneEffect(const engine::Vector3& pos);
    // The colour the sky fades into the camera's background from, as last painted.
    engine::Color skyBottom() const { return skyBottom_; }

    static constexpr float kEffectSeconds = 3;

private:
    engine::Routine BGColorFade();
    void Paint(const BgColorTemplate& from, const BgColorTemplate& to, float p);

    engine::Color skyBottom_ = engine::Color::white;
};
