// particleController: a follower's burst as it joins a group — three particle systems (main,
// ember, smoke) tinted in the group colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class particleController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> main, ember, smoke;

    void PlayParticle(engine::Color color);
};
