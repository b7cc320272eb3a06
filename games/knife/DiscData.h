// The plain records a disc is made of: one step of its rotation pattern, one layout of apples
// and pre-stuck knives, and a boss with its disc.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Template.h"

#include <string>
#include <vector>

// One turn of the disc: `z` degrees (counter-clockwise positive) over `time` seconds, eased by
// `curve` (normalised time to normalised progress; an empty curve turns evenly).
struct RotationVariation {
    float time = 1;
    float z = 0;
    engine::AnimationCurve curve;
};

// Where apples and pre-stuck knives sit, in degrees: 0 is the disc's right, angles grow
// clockwise.
struct LevelVariation {
    float applePosibility = 0.5f;
    std::vector<float> AppleAngles;
    std::vector<float> KnifeAngles;
};

struct Bosses {
    std::string Bossname;
    engine::Template BossTemplate;
};
