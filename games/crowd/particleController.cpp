/*
 * Tints each particle system that is set, then starts playback through main alone.
 */
#include "games/crowd/particleController.h"

void particleController::PlayParticle(engine::Color color) {
    for (engine::ParticleSystem* p : {main.get(), ember.get(), smoke.get()})
        if (p) p->main().startColor = color;
    if (engine::ParticleSystem* p = main.get()) p->Play(true);
}
