#include "games/minibot/MinibotContent.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kGoldenAngle = 2.39996f;  // radians: neighbours of a spiral never line up
constexpr int kPatches = 53;
constexpr int kPatchBots = 25;
constexpr int kLines = 16;
constexpr int kLineBots = 26;
constexpr float kEdgeKeep = 3;  // metres of bare floor inside the walls
constexpr float kStartRing = 30;

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A fixed value in [0, 1): the layout is the same in every run, whatever the round's seed.
float Unit(uint32_t seed) {
    return static_cast<float>(Hash(seed) & 0xffffff) / static_cast<float>(0x1000000);
}

bool Clear(engine::Vector2 p) {
    const float inner = minibot::kArenaHalf - kEdgeKeep;
    if (std::abs(p.x) > inner || std::abs(p.y) > inner) return false;
    // Every character starts on bare floor: its first mini-bots are the ones it goes for.
    for (int k = 0; k < minibot::kCharacters; ++k) {
        const engine::Vector2 start = minibot::StartOf(k);
        if (std::abs(p.x - start.x) < 3 && std::abs(p.y - start.y) < 3) return false;
    }
    for (const minibot::Block& b : minibot::Obstacles())
        if (std::abs(p.x - b.centre.x) < b.size.x / 2 + 0.8f &&
            std::abs(p.y - b.centre.y) < b.size.y / 2 + 0.8f)
            return false;
    return true;
}

std::vector<engine::Vector2> Places() {
    std::vector<engine::Vector2> out;
    // Patches: tight sunflower heaps a character sweeps up in one pass.
    for (int k = 0; k < kPatches; ++k) {
        const auto u = static_cast<uint32_t>(k);
        engine::Vector2 centre{(Unit(u * 2 + 11) * 2 - 1) * 40, (Unit(u * 2 + 12) * 2 - 1) * 40};
        for (int tries = 0; !Clear(centre) && tries < 8; ++tries) centre *= 0.8f;
        for (int i = 0; i < kPatchBots; ++i) {
            const float r = 0.75f * std::sqrt(static_cast<float>(i) + 0.5f);
            const float a = kGoldenAngle * static_cast<float>(i);
            const engine::Vector2 p = centre + r * engine::Vector2{std::cos(a), std::sin(a)};
            if (Clear(p)) out.push_back(p);
        }
    }
    // Lines: trails of crumbs that lead a player from one patch to the next.
    for (int k = 0; k < kLines; ++k) {
        const auto u = static_cast<uint32_t>(k);
        const engine::Vector2 from{(Unit(u * 3 + 101) * 2 - 1) * 38,
                                   (Unit(u * 3 + 102) * 2 - 1) * 38};
        const float a = Unit(u * 3 + 103) * 6.2832f;
        const engine::Vector2 step{1.3f * std::cos(a), 1.3f * std::sin(a)};
        for (int i = 0; i < kLineBots; ++i) {
            const engine::Vector2 p = from + static_cast<float>(i) * step;
            if (Clear(p)) out.push_back(p);
        }
    }
    return out;
}

}  // namespace

const std::vector<minibot::Block>& minibot::Obstacles() {
    static const std::vector<Block> kBlocks{
        {{-18, 12}, {6, 6}, 3, 0},    {{20, 18}, {4, 10}, 2.5f, 1}, {{0, 30}, {12, 3}, 2, 2},
        {{-30, -12}, {3, 9}, 3, 3},   {{28, -20}, {7, 4}, 2, 4},    {{8, -2}, {4, 4}, 4, 0},
        {{-8, -36}, {9, 3}, 2.5f, 1}, {{36, 36}, {5, 5}, 3, 2},     {{-38, 34}, {5, 5}, 3, 3},
    };
    return kBlocks;
}

const std::vector<engine::Vector2>& minibot::MiniBotPlaces() {
    static const std::vector<engine::Vector2> kPlaces = Places();
    return kPlaces;
}

engine::Vector2 minibot::StartOf(int character) {
    if (character <= 0) return {0, -22};
    // The bots evenly round a ring, the gap at the bottom left for the player.
    const float a = 6.2832f * static_cast<float>(character) / 11 - 1.5708f;
    return {kStartRing * std::cos(a), kStartRing * std::sin(a)};
}

std::vector<engine::Vector2> minibot::BonusPlaces() {
    const engine::Vector2 at = StartOf(0);
    return {at + engine::Vector2{-4, 3}, at + engine::Vector2{4, 3}, at + engine::Vector2{-4, -3},
            at + engine::Vector2{4, -3}};
}

engine::Vector2 minibot::SlotOffset(int i) {
    // A sunflower spiral pulled back towards -z (behind, as the camera sees it): a trail of 200
    // is a round swarm about 7 m across with its leader at its front edge.
    const float k = static_cast<float>(i < 0 ? 0 : i);
    const float r = 1.3f + 0.42f * std::sqrt(k + 0.5f);
    const float a = kGoldenAngle * k;
    return {r * std::cos(a), r * std::sin(a) * 0.85f - 0.35f * std::sqrt(k + 0.5f)};
}

std::vector<engine::Vector2> minibot::OffsetList(int count) {
    std::vector<engine::Vector2> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(SlotOffset(i));
    return out;
}
