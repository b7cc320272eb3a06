#include "games/snowball/KGlobal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "games/snowball/AIBehaviour.h"

#include <utility>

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
    // Ascending by knock-outs. Neighbours are exchanged only when the earlier has strictly more,
    // so bots with equal counts keep their order (the win panel reads the last four); an
    // exchange of distant pairs would reorder equal bots.
    for (size_t pass = 1; pass < AI.size(); ++pass)
        for (size_t i = 0; i + pass < AI.size(); ++i)
            if (KillsOf(AI[i]) > KillsOf(AI[i + 1])) std::swap(AI[i], AI[i + 1]);
    engine::Host::Call("show_Inter_Ad");
    if (engine::GameObject* panel = WinGameUI.get())
        panel->SetActive(true);
    else
        engine::log::Warn("KGlobal: the round is won but the scene has no win panel");
}
