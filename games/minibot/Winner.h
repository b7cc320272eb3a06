// Winner: the end text, inactive until one of the two ends shows it. Once active it ends the
// round once: the leader's name, the player's rank and eliminations, an advert, and time stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class Service;

class Winner : public engine::Component {
public:
    static inline bool isgameover = false;

    engine::Ref<Service> service;       // the bridge on "Main Camera"
    engine::Ref<engine::Text> paiming;  // the player's rank
    engine::Ref<engine::Text> taotai;   // eliminations this round
    engine::Ref<engine::Text> endText;  // the text it writes; its own when not set
    bool done = false;

    void Update() override;
    // Fills the rank and eliminations texts from the ranking.
    void GameOver();

    // The leader's shown name: the last character of the ranking that is still there (the
    // ranking may be a second old, so its last entry can be gone).
    static std::string LeaderName();
};
