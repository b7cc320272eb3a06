// BossLevel: one boss kind — its look and the hits it takes.
#pragma once

#include <string>

namespace Tumblor {

struct BossLevel {
    std::string sprite;
    int healPoint = 1;
    bool spikes = false;  // shows the spiked foot (an "Obstacle" part) of the template
};

}  // namespace Tumblor
