/*
 * Update turns a raised isTime into a running Tick and redraws the shared timer, while Tick lowers
 * it. At the end Tick drops Global::gamestart, and that together with a timer of 0 is what Winner
 * takes for a time-out.
 */
#include "games/minibot/TimeBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "games/minibot/Global.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/Winner.h"

#include <cstdio>

namespace {

constexpr int kLastSeconds = 10;  // each of these ticks aloud

}  // namespace

void TimeBehaviour::Awake() {
    text_ = GetComponent<engine::Text>();
}

void TimeBehaviour::Update() {
    if (Winner::isgameover) return;
    if (isTime) {
        StartRoutine(Tick());
        // Lowered at once, so one request starts one Tick; two running together would take two off
        // each second.
        isTime = false;
    }
    if (engine::Text* t = text_.get()) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "%02d:%02d", timer / 60, timer % 60);
        t->setText(shown);
    }
}

engine::Routine TimeBehaviour::Tick() {
    while (true) {
        co_await engine::WaitSeconds{1};
        if (timer > 0) {
            --timer;
            // Tested after the decrement, so the sound plays for 9 down to 0, ten times.
            if (timer < kLastSeconds) MinibotSound::Play(minibot_sound::kTick, 0.6f);
            continue;
        }
        if (timer == 0) {
            if (engine::GameObject* w = WinImage.get()) w->SetActive(true);
            if (engine::GameObject* w = TheWinner.get()) w->SetActive(true);
            engine::Time::setTimeScale(0);
            Global::gamestart = false;
        }
        co_return;
    }
}
