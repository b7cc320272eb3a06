// The keeper round's templates: the six obstacle kinds at their looks and sizes, the star, the
// effects copied by hits and points, and the sound player the sound manager copies.
#pragma once

#include "engine/core/Template.h"

namespace keeper {

engine::Template SquareTemplate();
engine::Template CircleTemplate();
engine::Template RotatorTemplate();
engine::Template ArrowTemplate();
engine::Template StickTemplate();
engine::Template LongTemplate();
engine::Template StarTemplate();

engine::Template HitParticleTemplate();
engine::Template SpecialHitRingTemplate();
engine::Template SpecialArrowParticleTemplate();
engine::Template PlusOneTemplate();
engine::Template WallBurstTemplate();
engine::Template SoundSourceTemplate();

// Draw orders in the world: the sky, the planet, the character, obstacles, the keeper, stars
// and effects, the flash over everything.
namespace order {
inline constexpr int kSky = -20;
inline constexpr int kPlanet = -15;
inline constexpr int kCharacter = 0;
inline constexpr int kObstacle = 5;
inline constexpr int kKeeper = 8;
inline constexpr int kStar = 10;
inline constexpr int kEffect = 12;
inline constexpr int kFlash = 30;
}  // namespace order

}  // namespace keeper
