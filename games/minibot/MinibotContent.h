// MinibotContent: the tuning and the layout of the mini-bot arena in one place — the arena and
// its obstacles, where the free mini-bots stand, the trail slots, speeds and the camera.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace minibot {

// One physics step a frame, so the joystick made at a touch moves the player on that frame.
inline constexpr float kFixedStep = 1.0f / 60;

// The floor's top. The hop of a mini-bot goes between the world heights -3.72 and -2, so the
// floor lies where a mini-bot of kBotSize stands at -3.72.
inline constexpr float kFloorY = -4.0f;
inline constexpr float kBotSize = 0.56f;
inline constexpr float kHopLow = -3.72f;
inline constexpr float kHopHigh = -2.0f;

inline constexpr float kArenaHalf = 50;  // metres: the walls stand round a 100 × 100 floor
inline constexpr float kWallHeight = 2.5f;

inline constexpr int kCharacters = 11;
inline constexpr float kPlayerSpeed = 8.5f;  // m/s: the bots wander at 4
inline constexpr float kWanderSpeed = 4;
inline constexpr float kAgentAcceleration = 16;
inline constexpr float kCharacterRadius = 0.55f;
inline constexpr float kKillZoneRadius = 1.05f;
inline constexpr float kSenseRadius = 5;  // a bot notices a free mini-bot this near
// Layers: the bots' sensing rings meet no character, and neither a mini-bot nor a kill zone
// counts them as a touch.
inline constexpr int kSenseLayer = 9;
inline constexpr int kCharacterLayer = 10;
inline constexpr int kMiniBotLayer = 11;
inline constexpr int kBodyLayer = 12;

// Camera: Yoffset and Zoffset are set by LCameraFollow itself (18 and -25).
inline constexpr float kCameraXoffset = 0;
inline constexpr float kCameraPitch = 38;
inline constexpr float kCameraFieldOfView = 50;

// "NumberTime" above this makes this many copies at each bonus place (a log line says so).
inline constexpr int kMostBonusCopies = 50;
inline constexpr int kBonusPack = 5;  // free mini-bots in one bonus copy

struct Block {
    engine::Vector2 centre;  // x, z
    engine::Vector2 size;
    float height;
    int look;  // which toy colour
};

// The obstacles: toy blocks and towers inside the walls.
const std::vector<Block>& Obstacles();
// Where the free mini-bots stand (x, z): patches and lines, clear of the obstacles.
const std::vector<engine::Vector2>& MiniBotPlaces();
// The characters' starts (x, z); the player's first.
engine::Vector2 StartOf(int character);
// The four bonus places round the player's start.
std::vector<engine::Vector2> BonusPlaces();

// The trail slot rule: slot `i`'s offset (world x, world z) from the leader, a spiral that
// winds out behind and around it, 0 the nearest.
engine::Vector2 SlotOffset(int i);
// The first `count` slots of the rule.
std::vector<engine::Vector2> OffsetList(int count);

}  // namespace minibot
