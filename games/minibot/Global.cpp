#include "games/minibot/Global.h"

#include "engine/core/GameObject.h"

#include "games/minibot/ControlScript.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/TimeBehaviour.h"

#include <algorithm>

namespace {

constexpr int kSortEvery = 60;  // frames counted before a sort

}  // namespace

void Global::Awake() {
    // The round's other counters start here too: their texts stay hidden (and unstarted) until
    // the intro shows them, and the grace before the first elimination reads the timer at once.
    gamestart = false;
    TimeBehaviour::timer = TimeBehaviour::kRound;
    EliminationTextBehaviour::elimination = 0;
    instance = this;
}

void Global::Update() {
    if (frames_ < kSortEvery) {
        ++frames_;
        return;
    }
    frames_ = 0;
    std::sort(OurPlayers.begin(), OurPlayers.end(),
              [](const engine::Ref<engine::GameObject>& a,
                 const engine::Ref<engine::GameObject>& b) { return killedcomparaison(a, b) < 0; });
}

int Global::TrailOf(const engine::GameObject& character) {
    const ControlScript* c = character.GetComponent<ControlScript>();
    return c ? c->NextSlot : 0;
}

int Global::killedcomparaison(const engine::Ref<engine::GameObject>& a,
                              const engine::Ref<engine::GameObject>& b) {
    const engine::GameObject* x = a.get();
    const engine::GameObject* y = b.get();
    if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
    const int m = TrailOf(*x);
    const int n = TrailOf(*y);
    return m < n ? -1 : (m > n ? 1 : 0);
}
