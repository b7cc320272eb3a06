// The knife's measures in its own units (before the round scales it): the picture's size,
// the two colliders, the throw and where it is drawn among the disc's pieces.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace knifebody {

// The blade pictures are 96 × 384: a quarter as wide as tall.
inline const engine::Vector2 kSpriteSize{0.1375f, 0.55f};

struct Part {
    const char* name;
    engine::Vector2 size;
    engine::Vector2 offset;
};
// The guard sits 0.063 below the centre; the tip is 0.275 above it. The blade's collider stops
// 0.1 short of the tip, so a thrown knife sinks as deep into the wood as the knives a disc
// starts with (placed 0.12 disc units beyond the rim at 0.65 of the disc's scale).
inline const std::array<Part, 2> kParts{{
    {"Blade", {0.07f, 0.238f}, {0, 0.055f}},
    {"Handle", {0.05f, 0.21f}, {0, -0.17f}},
}};

// The disc's circle collider, in disc units (its picture is 1 × 1, the wood's edge at 0.485).
inline constexpr float kDiscColliderRadius = 0.48f;

// N·s: a thrown knife (0.1 kg at its thrown size) leaves at 40 m/s and sticks in the disc on the
// fourth frame at 60 frames a second.
inline constexpr float kThrowImpulse = 4.0f;

// Knives draw under the disc so that the part in the wood is hidden; apples and flying pieces
// draw over it.
inline constexpr int kSortingOrder = 4;
inline constexpr int kDiscSortingOrder = 5;
inline constexpr int kAboveDiscSortingOrder = 6;

}  // namespace knifebody
