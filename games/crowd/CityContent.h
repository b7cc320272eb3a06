// CityContent: the crowd game's tuning and its town, in one place — the round's numbers, the ten
// groups, and the city's streets, blocks, trees, cars, nodes and street followers, laid out by
// one deterministic function.
#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

#include <array>
#include <string>
#include <vector>

namespace city {

// ---- the round
inline constexpr float kFixedStep = 1.0f / 60;  // one physics step a frame
inline constexpr int kGroups = 10;
// Followers the player starts with (before "followNum" and the bonus video).
inline constexpr int kPlayerFollowerCount = 3;
// Spawns stop once more than this many followers have started, street followers included: about
// three free ones for each group once the streets are gathered.
inline constexpr int kGlobalFollowersLimit = 90;
inline constexpr int kStartingPeopleCount = 5;
inline constexpr int kStreetFollowers = 36;
// Agents the crowd holds; Play never makes more starting followers than leaves room for the
// leaders and every follower the spawns may still add.
inline constexpr int kCrowdCapacity = 320;
inline constexpr float kPlayerSpeed = 6;     // m/s, PlayerMovement.speed
inline constexpr float kLeaderSpeed = 5.4f;  // m/s: just slower than the player
inline constexpr float kLeaderAccel = 10;    // m/s²
inline constexpr int kScanArea = 30;         // metres across the scan sphere grows to
// The bot leaders' touch (metres): a leader gives up a scan's target 4 m short of it, so its
// touch reaches a little wider than its body to take what it passes.
inline constexpr float kLeaderReach = 1.3f;
// The camera's height over 0..100 objects in view; above every roof.
inline constexpr engine::Vector2 kRemapDistance{18, 32};
inline constexpr float kRoundSeconds = 60;
// Followers' steering: a leader moves ~0.1 m a step, so a path's end slides rather than being
// searched again; no avoidance sampling (separation keeps them apart, and the bumps are what
// the touch rules are about), within a few metres should it be switched on.
inline constexpr float kRetargetDistance = 2;
inline constexpr float kAvoidanceRange = 3;
// How far the people's broadphase boxes reach ahead (halves of their size): walking ~0.1 m a
// step, each of a hundred touches was tested against the whole town at every step; reaching
// ahead, a few times a second.
inline constexpr float kBroadphaseLookahead = 1;

// ---- layers (9 to 23: the app's layer names are shared, and other games name 8 and 24 on)
inline constexpr int kGroundLayer = 9;
inline constexpr int kBuildingLayer = 10;
inline constexpr int kFreeLayer = 11;        // free followers
inline constexpr int kLeaderLayer = 12;      // leaders and the player
inline constexpr int kScanLayer = 13;        // the leaders' scan spheres
inline constexpr int kFirstGroupLayer = 14;  // group k's followers: 14 + k

// ---- the groups: scene names and looks (the eleventh colour is the fill look)
struct GroupLook {
    const char* name;
    unsigned colour;
};
inline constexpr std::array<GroupLook, kGroups> kGroupLooks{{
    {"我", 0xff6b5b},
    {"红焰", 0xe63946},
    {"橙风", 0xff9f1c},
    {"金麦", 0xf4d35e},
    {"青柠", 0x7bc950},
    {"碧波", 0x2ec4b6},
    {"天蓝", 0x3a86ff},
    {"紫电", 0x8338ec},
    {"粉樱", 0xff5d8f},
    {"可可", 0xb5651d},
}};
inline constexpr unsigned kFillColour = 0xf1faee;  // a bot group whose look the player took
inline constexpr unsigned kFreeColour = 0x9aa0a8;  // free followers: grey

// ---- the town (metres; x east, z north; the ground's top is y 0)
inline constexpr float kHalf = 68;           // the ground reaches ±kHalf
inline constexpr float kCell = 20;           // a block and its streets
inline constexpr int kCells = 6;             // blocks a side
inline constexpr float kStreet = 6;          // side streets
inline constexpr float kAvenue = 10;         // the two avenues through the plaza
inline constexpr float kAlley = 2.6f;        // between the buildings of a block
inline constexpr float kFloorHeight = 2.8f;  // one storey: one band of windows

struct Box {
    engine::Vector3 centre;  // of the footprint, on the ground
    engine::Vector3 size;    // width, height, depth
    int style = 0;           // which facade
};
struct Layout {
    std::vector<Box> buildings;
    std::vector<Box> pavements;  // the raised kerbs under each block
    std::vector<engine::Vector3> trees;
    std::vector<Box> cars;  // size.y holds the heading in degrees
    std::vector<engine::Vector3> nodes;
    std::vector<engine::Vector3> streetFollowers;
    int blocks = 0;
};

const Layout& Town();
// How the town's navigation mesh is built: agents of the followers' size, room for the crowd.
engine::NavMeshBuildSettings NavSettings();

// Where the player starts: the south edge of the plaza, facing north.
inline constexpr engine::Vector3 kPlayerStart{0, 0, -14};

}  // namespace city
