// The keeper game's layout and the numbers its scene supplies, in one place: where things stand
// in the world, the physics layers and how they meet, and the stored-value readers that log a
// damaged value instead of taking it silently.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace keeper {

inline constexpr const char* kSceneName = "scene";

// The view: an orthographic camera 10 units high (5.625 across on the 1080 × 1920 canvas).
inline constexpr float kViewHalfHeight = 5.0f;
inline constexpr float kViewHalfWidth = 2.8125f;
inline constexpr float kCanvasPixelsPerUnit = 192;
// Obstacles wait above the view and fall into it; stars are born higher still.
inline constexpr engine::Vector3 kSpawnerAt{0, 6.5f, 0};
inline constexpr engine::Vector3 kCharacterAt{0, -3.2f, 0};
inline constexpr engine::Vector3 kKeeperAt{0, -1.2f, 0};
// The side walls stand just outside the view; an obstacle that leaves one scores.
inline constexpr float kWallX = 3.35f;
inline constexpr float kWallWidth = 0.9f;
// Where the plus-one effect of a wall point appears: just inside the view.
inline constexpr float kWallPlusOneX = 2.3f;
// The stack zone: the band where the keeper juggles, from just over the character to 2.4
// under the top edge. A falling body crosses it in about 1.5 s at the top fall speed, so a
// burst or two with a stick in the zone together, or a few kept up by the keeper, make a stack.
inline constexpr engine::Vector3 kStackZoneAt{0, -0.1f, 0};
inline constexpr engine::Vector2 kStackZoneSize{5.6f, 5.4f};
// Where a caught star flies: the special-points counter at the top right of the view.
inline constexpr engine::Vector3 kStarReturn{2.15f, 4.45f, 0};

// Physics layers. Triggers that only obstacles should reach (the character's, the stack zone,
// the walls) sit on kSensorLayer, which the keeper never meets; stars meet only the keeper.
// 24 to 28: the app's layer names are shared, and the crowd game names those below.
inline constexpr int kObstacleLayer = 24;
inline constexpr int kKeeperLayer = 25;
inline constexpr int kSensorLayer = 26;
inline constexpr int kStarLayer = 27;
// The shop's items: seen only by the shop camera.
inline constexpr int kShopLayer = 28;
// Names the layers and sets which of them meet (process-wide, idempotent).
void SetUpLayers();

// Stored-value reads that log when the key holds another type (a damaged file) and give the
// default, so the game plays on.
int32_t ReadInt(std::string_view key, int32_t def = 0);
std::string ReadString(std::string_view key, std::string_view def = {});
// Adds to a stored count without wrapping past the 32-bit limits.
int32_t Saturated(int32_t value, int32_t add);

}  // namespace keeper
