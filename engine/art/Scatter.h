// Scatter: a repeatable value in [-1, 1] for placing decorations (snowflakes, specks, stones).
// Painters run on worker threads and share no random generator, so they scatter by hashing the
// decoration's index with a salt per property instead.
#pragma once

#include <cstdint>

namespace engine::art {

inline float Scatter(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2246822519u ^ static_cast<uint32_t>(salt) * 3266489917u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
}

}  // namespace engine::art
