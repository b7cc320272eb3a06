// The dash game's content and tuning in one place: the cubes, the boss kinds, the power-up
// lengths, the pool's buffers, the speeds and the screen layout, with the reasons for the
// numbers in docs/tumblor.md.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string_view>
#include <vector>

namespace dash_content {

// The camera sees 12.8 world units from bottom to top (one unit is 150 canvas pixels), 7.2
// across; in the fixed modes its left edge is x = −0.6 and its right edge x = 6.6, so the wall
// of columns at right + 0.2 stands left of the dash target x = 7.
inline constexpr float kOrthographicSize = 6.4f;
inline constexpr float kCanvasPixelsPerUnit = 150;
inline constexpr engine::Vector3 kCameraAt{3.0f, 2.6f, -10};
inline constexpr engine::Vector3 kPlayerAt{0.05f, 2.0f, 0};
inline constexpr float kGroundTop = -0.45f;

// The cube: bounces between 0.1 and 4.5 in about 1.3 s, walks 1.2 units a second in the run,
// dashes 24 units a second (a 6-unit dash takes a quarter of a second).
inline constexpr float kSpeedVer = 3.0f;
inline constexpr float kSpeedHor = 1.2f;
inline constexpr float kSpeedDash = 24.0f;
inline constexpr float kCubeSize = 0.6f;
inline constexpr float kCubeCollider = 0.5f;

struct Cube {
    const char* name;  // also its stored key (upper case, ASCII)
    int price;         // coins; 0 for the free one
    bool isFree;
    uint32_t face, edge, trail;  // colours, 0xRRGGBB
    int pattern;                 // 0 plain, 1 stripes, 2 dots, 3 star, 4 ring, 5 cross
};
const std::vector<Cube>& Cubes();

struct BossKind {
    int healPoint;  // hits needed
    uint32_t body, belly;
    bool spikes;  // a spiked foot tagged "Obstacle": touching it low kills
};
const std::vector<BossKind>& BossKinds();

// Seconds of game time each timed power-up lasts (the slow one therefore twice as long in
// real time).
inline constexpr float kSlowDuration = 5;
inline constexpr float kGlassesDuration = 8;
inline constexpr float kMagnetDuration = 7;
inline constexpr float kCoinPowerDuration = 8;

// The daily reward: every 6 hours, 20 to 100 coins.
inline constexpr int kRewardHours = 6;
inline constexpr int kRewardMin = 20;
inline constexpr int kRewardMax = 100;

inline constexpr int kVideoCoins = 50;  // the rewarded video of the store

struct Buffer {
    const char* type;
    int amount;
};
// Copies the pool makes of each type, for the worst case of each mode.
const std::vector<Buffer>& PoolBuffers();

}  // namespace dash_content
