/*
 * Update waits for either end of the round, the clock running out or KillEvent::isend, and then
 * runs the closing steps once, guarded by done. Both texts it fills come from Global::OurPlayers,
 * which is ordered with the leader last. The isgameover flag it raises makes TimeBehaviour stop
 * redrawing and ignore new countdown requests.
 */
#include "games/minibot/Winner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/Global.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/NamePostion.h"
#include "games/minibot/TimeBehaviour.h"
#include "shell/Service.h"

#include <string>

void Winner::Update() {
    if (done) return;
    // Both tests are needed: gamestart alone can be false while the timer still has seconds left.
    const bool timeOut = !Global::gamestart && TimeBehaviour::timer == 0;
    if (!timeOut && !KillEvent::isend) return;
    done = true;
    engine::Text* text = endText ? endText.get() : GetComponent<engine::Text>();
    if (text) text->setText(LeaderName() + " 游戏结束 \n  点击继续");
    GameOver();
    KillEvent::isend = false;
    if (Service* bridge = service.get())
        bridge->CallShowAds();
    else
        engine::log::Warn("Winner: no bridge; the end advert is not asked for");
    engine::Prefs::SetInt("NumberTime", 0);
    isgameover = true;
    // Tick stops time only on a time-out; an end through isend relies on this line.
    engine::Time::setTimeScale(0);
    MinibotSound::Play(minibot_sound::kEnd);
}

std::string Winner::LeaderName() {
    Global* global = Global::instance.get();
    if (!global) return {};
    // Walks from the leader's end and skips entries whose object is gone; with none left the name
    // is empty.
    for (auto it = global->OurPlayers.rbegin(); it != global->OurPlayers.rend(); ++it)
        if (const engine::GameObject* c = it->get()) return NamePostion::NameOf(*c);
    return {};
}

void Winner::GameOver() {
    Global* global = Global::instance.get();
    if (!global) return;
    // The first entry has the worst place: with 11 entries, a player at index 8 gets 11 - 8 = 3.
    int place = static_cast<int>(global->OurPlayers.size());
    // A missing entry counts its place but is not read.
    for (const engine::Ref<engine::GameObject>& entry : global->OurPlayers) {
        if (const engine::GameObject* c = entry.get(); c && c->name() == "OurPlayer") {
            if (engine::Text* t = paiming.get()) t->setText(std::to_string(place));
            if (engine::Text* t = taotai.get())
                t->setText(std::to_string(EliminationTextBehaviour::elimination));
            return;
        }
        --place;
    }
}
