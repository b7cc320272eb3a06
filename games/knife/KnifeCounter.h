// KnifeCounter: the column of knife icons showing how many knives of the level are left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class Image;
}

class KnifeCounter : public engine::Component {
public:
    static inline engine::Ref<KnifeCounter> intance;

    engine::Template knifeIcon;  // one icon (an Image)
    engine::Color activeColor = engine::Color::white;
    engine::Color deactiveColor = engine::Color::gray;
    std::vector<engine::Ref<engine::Image>> iconList;
    float iconSpacing = 64;  // canvas pixels between icons, upwards

    void Awake() override;
    // Removes every icon and makes `totalKnife` new ones, all active.
    void setUpCounter(int totalKnife);
    // Icon i is spent (deactiveColor) when i < val, else still to throw.
    void setHitedKnife(int val);
};
