// KGlobal: the state of one snowball round — who is out, who knocked whom out, the growth
// counters — and the win check. One per level scene, on the object "GameManager". The
// round-wide values are static; revivenum and levelnum carry over from level to level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

class KGlobal : public engine::Component {
public:
    static inline std::string ByKillName = "自己";  // whoever knocked the player out
    static inline int KillsNumber = 0;              // bots out this round
    static inline int PlayerKillsNumber = 0;        // bots out with the player credited
    static inline int NumberOfPlayer = 0;           // bots counted at round start
    static inline int addnum = 0;                   // the player's growth steps
    static inline int addnum1 = 0;                  // all bots' growth steps together
    static inline int revivenum = 0;                // revives left; set to 0 by the name screen
    static inline int levelnum = 1;  // level shown on the display; set to 1 by the name screen

    engine::Ref<engine::GameObject> WinGameUI;  // the win panel, inactive until the round is won
    std::vector<engine::Ref<engine::GameObject>> AI;  // the ten bots; sorted by the win check
    bool Done = true;                                 // while true the win check is off

    void Start() override;
    void Update() override;
};
