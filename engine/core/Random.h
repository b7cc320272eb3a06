// Random numbers. Rng is a small seeded generator (xoshiro256**) whose results do not depend on
// the standard library; Random draws from the running engine's generator (seeded by --seed).
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // a <= r <= b - 1; Range(a, a) gives a (so does a > b: the range is empty, a is returned).
    int Range(int a, int b);
    // a <= r <= b, both ends included.
    float Range(float a, float b);
    float value();               // [0, 1], both ends included
    Vector3 insideUnitSphere();  // uniform in volume
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();

private:
    uint64_t s_[4];
};

struct Random {
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static void InitState(uint64_t seed);
};

}  // namespace engine
