// ArenaContent: the snowball round's tuning and the seven arenas in one place. Units are metres,
// kilograms and seconds; forces are newtons applied over one fixed step (Δv = F × step / m).
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace arena {

// ---- the physics step of the arenas: one a frame at the 60 frames a second the round asks for,
// so the player and the camera, both moved in the fixed step, move on every frame. The forces of
// the rules are per step, so the masses below are tuned at 50 steps a second and scaled by the
// step: a push gives the same Δv, a held ball the same grip, whatever the step.
inline constexpr float kFixedStep = 1.0f / 60;
inline constexpr float kMassPerStep = kFixedStep / 0.02f;

// ---- characters
// The player outruns the bots by about two to one so it can pick its fights and run from
// bigger balls; the heavier characters keep a new player standing through the first bumps of a
// crowded start (see docs/snowball.md for the measured rounds).
inline constexpr float kPlayerSpeed = 7.5f;     // OurPlayerMovement.Speed, at full stick
inline constexpr float kBotWanderSpeed = 3.5f;  // AIBehaviour.wanderSpeed
inline constexpr float kCharacterMass = 4.0f * kMassPerStep;  // a 1200 N hit by a 1.0 ball: 6 m/s
inline constexpr float kCharacterDrag = 0.4f;  // per second: a flung character slows, still flies
inline constexpr float kCharacterRadius = 0.38f;  // capsule; kept clear of the held ball
inline constexpr float kCharacterHeight = 2.0f;   // capsule, the pivot at its feet
inline constexpr float kAgentAcceleration = 10.0f;
inline constexpr float kOutDepth = -4;       // a character lower than this is out
inline constexpr float kGrowSeconds = 0.4f;  // one growth step's tween

// One growth step of a character whose counter now reads `growths`: by half for the first
// three, by a tenth from then on, tweened from its current x scale.
void Grow(engine::Transform& character, int growths);

// ---- balls: the held ball rolls on the floor ahead of its holder; its growth tweens carry
// it to local (0, 2.35, 3.46) at 20 times this scale, sinking into the snow by a tenth of its
// size on the way, and at every step in between its near side stays 0.46 m or more from the
// holder's axis, outside the capsule: a ball never touches its own holder.
inline constexpr float kBallScale = 0.3f;
inline const engine::Vector3 kBallLocalPosition{0, 0.15f, 1.2f};
inline constexpr float kBallMass = 1.0f * kMassPerStep;  // a shot of 800 N leaves at 16 m/s
inline constexpr float kBallDrag = 0.3f;

// ---- camera
inline constexpr float kCameraXoffset = 0;    // KCameraFollow.Xoffset
inline constexpr float kCameraYoffset = 18;   // KCameraFollow.Yoffset: an absolute height
inline constexpr float kCameraZoffset = -20;  // KCameraFollow.Zoffset: behind the player
inline constexpr float kCameraFieldOfView = 52;
inline constexpr float kCameraPitch = 41.5f;  // degrees down: looks at the player from behind

// ---- layers: the floor is alone on its layer so blob shadows find it with one ray
inline constexpr int kFloorLayer = 8;

// One walkable slab: a box whose top face is at y = 0, turned `yaw` degrees about y.
struct Slab {
    engine::Vector2 centre;  // x, z
    engine::Vector2 size;    // x, z before the turn
    float yaw = 0;
    bool drawn = true;  // false for the parts of a disc, which is drawn whole
};

// A round slab: walkable as four turned squares (a sixteen-sided disc of this inradius), drawn
// as one round piece so the floor is painted once, not four times over.
struct Disc {
    engine::Vector2 centre;
    float radius;
};

struct Layout {
    std::string name;  // what the arena looks like, for the log and the docs
    std::vector<Slab> slabs;
    std::vector<Disc> discs;  // their parts are among the slabs
    float spawnRadius;        // the eleven characters start on this circle round the origin
    engine::Color snow;       // the floor's tint
    engine::Color ice;        // the slabs' sides
};

// The arenas of "s1" to "s7", index 0 to 6. Each holds the revive point (25, y, 0).
const std::vector<Layout>& Layouts();
// Whether (x, z) lies on one of the layout's slabs.
bool OnFloor(const Layout& layout, engine::Vector2 xz);

}  // namespace arena
