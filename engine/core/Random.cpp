/*
 * Produces random numbers from four 64-bit words of state. Seed fills the state, Next steps it,
 * and the ranges and shapes are all built on Next, so one seed and one order of calls give one
 * sequence. The Random functions forward to the current engine's generator and therefore share its
 * state with every other user of it.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
static uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void Rng::Seed(uint64_t seed) {
    // SplitMix advances the local seed at each step, so the four words come from different inputs.
    // Its mixing is one-to-one, so at most one word is zero, even for seed 0; an all-zero state
    // would yield zeros for good.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Rng::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Rng::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, as b - a can overflow an int. The scaling below maps 32 random
    // bits onto the span: for Range(0, 10), bits of 0x80000000 give 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's multiply-shift on 32 high bits; spans fit in 32 bits.
    uint64_t r = ((Next() >> 32) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(r));
}

float Rng::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Rng::Range(float a, float b) {
    return a + (b - a) * value();
}

Vector3 Rng::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Rng::insideUnitCircle() {
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Rng::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float len = glm::length(p);
        // Very short vectors are drawn again, because dividing by a length near zero would lose
        // precision.
        if (len > 1e-4f) return p / len;
    }
}

int Random::Range(int a, int b) {
    return Engine::Current().random().Range(a, b);
}
float Random::Range(float a, float b) {
    return Engine::Current().random().Range(a, b);
}
float Random::value() {
    return Engine::Current().random().value();
}
Vector3 Random::insideUnitSphere() {
    return Engine::Current().random().insideUnitSphere();
}
Vector2 Random::insideUnitCircle() {
    return Engine::Current().random().insideUnitCircle();
}
void Random::InitState(uint64_t seed) {
    Engine::Current().random().Seed(seed);
}

}  // namespace engine
