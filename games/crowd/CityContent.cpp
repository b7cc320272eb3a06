#include "games/crowd/CityContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using engine::Vector3;

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float CellCentre(int i) {
    return -city::kHalf + (city::kHalf - city::kCells * city::kCell / 2) +
           city::kCell * (static_cast<float>(i) + 0.5f);
}

bool InPlaza(int i, int j) {
    return (i == 2 || i == 3) && (j == 2 || j == 3);
}

struct Footprint {
    float x0, x1, z0, z1;
};

// A block's ground inside its streets; the blocks beside an avenue give it their extra width.
Footprint BlockFootprint(int i, int j) {
    const float half = (city::kCell - city::kStreet) / 2;
    const float widen = (city::kAvenue - city::kStreet) / 2;
    const float cx = CellCentre(i), cz = CellCentre(j);
    Footprint f{cx - half, cx + half, cz - half, cz + half};
    if (i == 2) f.x1 -= widen;
    if (i == 3) f.x0 += widen;
    if (j == 2) f.z1 -= widen;
    if (j == 3) f.z0 += widen;
    return f;
}

void AddBuilding(city::Layout& town, float x0, float x1, float z0, float z1, uint32_t seed) {
    const uint32_t h = Hash(seed);
    // From two floors to four: all below the camera, which is never lower than kRemapDistance.x.
    const float height = 4 + static_cast<float>(h % 7) * 1.6f;
    town.buildings.push_back(
        {{(x0 + x1) / 2, 0, (z0 + z1) / 2}, {x1 - x0, height, z1 - z0}, static_cast<int>(h % 4)});
}

void AddBlock(city::Layout& town, int i, int j) {
    const Footprint f = BlockFootprint(i, j);
    town.pavements.push_back({{(f.x0 + f.x1) / 2, 0, (f.z0 + f.z1) / 2},
                              {f.x1 - f.x0 + 1.2f, 0.08f, f.z1 - f.z0 + 1.2f}});
    ++town.blocks;
    const float a = city::kAlley / 2;
    const float xm = (f.x0 + f.x1) / 2, zm = (f.z0 + f.z1) / 2;
    const uint32_t seed = static_cast<uint32_t>(i * 31 + j * 131);
    switch (Hash(seed + 7) % 5) {
        case 0:  // one building over the whole block
            AddBuilding(town, f.x0 + 0.4f, f.x1 - 0.4f, f.z0 + 0.4f, f.z1 - 0.4f, seed);
            break;
        case 1:  // an alley through, north to south
            AddBuilding(town, f.x0, xm - a, f.z0, f.z1, seed);
            AddBuilding(town, xm + a, f.x1, f.z0, f.z1, seed + 1);
            break;
        case 2:  // an alley through, west to east
            AddBuilding(town, f.x0, f.x1, f.z0, zm - a, seed);
            AddBuilding(town, f.x0, f.x1, zm + a, f.z1, seed + 1);
            break;
        case 3:  // four corner houses round crossing alleys
            AddBuilding(town, f.x0, xm - a, f.z0, zm - a, seed);
            AddBuilding(town, xm + a, f.x1, f.z0, zm - a, seed + 1);
            AddBuilding(town, f.x0, xm - a, zm + a, f.z1, seed + 2);
            AddBuilding(town, xm + a, f.x1, zm + a, f.z1, seed + 3);
            break;
        default:  // a courtyard alley open to the south only: a dead end
            AddBuilding(town, f.x0, xm - a, f.z0, f.z1, seed);
            AddBuilding(town, xm + a, f.x1, f.z0, f.z1, seed + 1);
            AddBuilding(town, xm - a, xm + a, f.z1 - 4, f.z1, seed + 2);
            break;
    }
}

city::Layout MakeTown() {
    city::Layout town;
    for (int i = 0; i < city::kCells; ++i)
        for (int j = 0; j < city::kCells; ++j)
            if (!InPlaza(i, j)) AddBlock(town, i, j);

    // Street lines between the blocks: x (or z) of each.
    std::vector<float> lines;
    for (int i = 0; i <= city::kCells; ++i)
        lines.push_back(CellCentre(0) - city::kCell / 2 + city::kCell * static_cast<float>(i));
    const float ring = city::kHalf - 3;  // the middle of the ring road
    for (float x : lines)
        for (float z : lines) {
            if (std::abs(x) < 1 && std::abs(z) < 1) continue;  // the fountain
            town.nodes.push_back({x, 0, z});
        }
    for (int i = 0; i < city::kCells; ++i) {
        const float c = CellCentre(i);
        town.nodes.push_back({c, 0, ring});
        town.nodes.push_back({c, 0, -ring});
        town.nodes.push_back({ring, 0, c});
        town.nodes.push_back({-ring, 0, c});
    }
    for (float sx : {-9.0f, 9.0f})
        for (float sz : {-9.0f, 9.0f}) town.nodes.push_back({sx, 0, sz});

    // Followers wait half-way along the side streets, spread evenly over all of them.
    std::vector<Vector3> halfway;
    for (size_t l = 1; l + 1 < lines.size(); ++l)
        for (int i = 0; i < city::kCells; ++i) {
            const float c = CellCentre(i);
            halfway.push_back({c, 0, lines[l]});
            halfway.push_back({lines[l], 0, c + 2});
        }
    const size_t wanted = std::min(halfway.size(), static_cast<size_t>(city::kStreetFollowers));
    for (size_t i = 0; i < wanted; ++i)
        town.streetFollowers.push_back(halfway[i * halfway.size() / wanted]);

    // Trees: a ring round the fountain and a row along the ring road's outer edge.
    for (int t = 0; t < 8; ++t) {
        const float ang = 0.785398f * static_cast<float>(t) + 0.39f;
        town.trees.push_back({13 * std::cos(ang), 0, 13 * std::sin(ang)});
    }
    for (int t = 0; t < 11; ++t) {
        const float along = -60 + 12 * static_cast<float>(t);
        const float edge = city::kHalf - 0.9f;
        town.trees.push_back({along, 0, edge});
        town.trees.push_back({along + 6, 0, -edge});
        town.trees.push_back({edge, 0, along + 6});
        town.trees.push_back({-edge, 0, along});
    }

    // Parked cars along the kerb of the north-south side streets.
    int car = 0;
    for (size_t l = 1; l + 1 < lines.size(); ++l) {
        if (std::abs(lines[l]) < 1) continue;  // the avenue stays clear
        for (int j = 0; j < city::kCells; j += 2) {
            const float z = CellCentre(j) + (l % 2 ? 3.0f : -3.0f);
            const float side = (car++ % 2) ? 1.9f : -1.9f;
            town.cars.push_back({{lines[l] + side, 0, z}, {1.8f, 0, 4.0f}, car % 5});
        }
    }
    return town;
}

}  // namespace

const city::Layout& city::Town() {
    static const Layout town = MakeTown();
    return town;
}

engine::NavMeshBuildSettings city::NavSettings() {
    engine::NavMeshBuildSettings nav;
    nav.agentRadius = 0.35f;
    nav.maxAgents = kCrowdCapacity;
    nav.cellSize = 0.5f;
    return nav;
}
