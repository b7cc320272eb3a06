#include "games/snowball/KGlobal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "games/snowball/AIBehaviour.h"

#include <algorithm>

namespace {

int KillsOf(const engine::Ref<engine::GameObject>& bot) {
    engine::GameObject* go = bot.get();
    AIBehaviour* ai = go ? go->GetComponent<AIBehaviour>() : nullptr;
    return ai ? ai->killnumber : 0;
}

}  // namespace

void KGlobal::Start() {
    addnum = 0;
    addnum1 = 0;
    KillsNumber = 0;
    PlayerKillsNumber = 0;
    NumberOfPlayer = 0;
    ByKillName = "自己";
    // The bots are counted once the scene has settled; until then the win check stays off.
    StartRoutine([](KGlobal* self) -> engine::Routine {
        co_await engine::WaitRealSeconds{0.5f};
        int count = 0;
        for (engine::GameObject* bot : self->gameObject().engine().FindGameObjectsWithTag("Target"))
            if (bot->activeInHierarchy()) ++count;
        NumberOfPlayer = count;
        self->Done = false;
    }(this));
}

void KGlobal::Update() {
    if (Done || NumberOfPlayer != KillsNumber) return;
    Done = true;
    // Ascending by knock-outs, stable so that bots with equal counts keep their order (the win
    // panel reads the last four).
    std::stable_sort(AI.begin(), AI.end(),
                     [](const auto& a, const auto& b) { return KillsOf(a) < KillsOf(b); });
    engine::Host::Call("show_Inter_Ad");
    if (engine::GameObject* panel = WinGameUI.get())
        panel->SetActive(true);
    else
        engine::log::Warn("KGlobal: the round is won but the scene has no win panel");
}
