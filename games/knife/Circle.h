// Circle: the wooden target disc. It turns by its rotation pattern, places its layout's apples
// and pre-stuck knives when it starts, takes the knives that stick, and bursts when its last
// knife is in.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "games/knife/DiscData.h"

#include <string>
#include <vector>

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class Transform;
}  // namespace engine
class Knife;

class Circle : public engine::Component {
public:
    int totalKnife = 5;
    std::vector<RotationVariation> RandomRotation;  // played in a loop
    std::vector<LevelVariation> RandomLevels;       // one is chosen when the disc starts
    engine::Ref<engine::ParticleSystem> hitParticle, splashParticle;
    bool isBoss = false;  // keeps its own picture and burst
    std::string woodSprite, blueWoodSprite;
    engine::Ref<engine::ParticleSystem> WoodSplatParticle, BlueWoodSplatParticle;
    std::vector<engine::Ref<Knife>> hitedKnife;
    engine::AudioClipRef woodHitSfx, LasthitSfx;
    int currentRoationIndex = 0;
    int currentLevelndex = 0;
    // The pieces the disc breaks into (hidden until the burst), tinted wood, blue wood or the
    // boss's colour.
    std::vector<engine::Ref<engine::GameObject>> shards;
    engine::Color shardColor = engine::Color::white;
    engine::Color blueShardColor = engine::Color::white;
    engine::Tween growth;  // the disc's growing in, set by the round when it places the disc

    void Start() override;
    void OnKnifeHit(Knife& knife);
    // Removes the disc and every knife stuck in it.
    void destroyMeAndAllKnives();
    // Places `obj` (a child of the disc) on the rim of the disc's circle: `angle` degrees
    // (0 right, clockwise), `spaceBetweenCircleAndObject` beyond the radius, turned
    // `objAngelOffset − angle` degrees. Units are the disc's own.
    static void setPosInCircle(engine::CircleCollider2D& circle, engine::Transform& obj,
                               float angle, float spaceBetweenCircleAndObject,
                               float objAngelOffset);

private:
    void PlayNextRotation();
    void PlaceLayout();
    engine::Routine Burst();
    void BreakIntoShards();
    engine::Tween rotation_;
    engine::Tween bob_;
};
