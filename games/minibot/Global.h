// Global: on the main camera of the mini-bot arena. It says whether the round runs and keeps
// the ranking: every 61st frame it sorts the eleven characters by trail length, eliminated ones
// first, so the last entry is the leader.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

class Global : public engine::Component {
public:
    static inline bool gamestart = false;  // the round is running
    static inline engine::Ref<Global> instance;

    std::vector<engine::Ref<engine::GameObject>> OurPlayers;  // the eleven characters

    void Awake() override;
    void Update() override;

    // The ranking order as a comparison: below 0 when `a` sorts before `b`. A missing
    // (eliminated) character sorts before any present one; otherwise the trail lengths.
    static int killedcomparaison(const engine::Ref<engine::GameObject>& a,
                                 const engine::Ref<engine::GameObject>& b);
    // The trail length of a character (0 without a ControlScript).
    static int TrailOf(const engine::GameObject& character);

private:
    int frames_ = 0;
};
