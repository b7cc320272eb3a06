/*
 * Runs the countdown from the frame time while GameManager::isGameStarted is set. Update keeps the
 * formatted clock in text_, which InGame also reads, and passes the end of the round to
 * GameManager.
 */
#include "games/crowd/GameTimer.h"

#include "engine/core/Time.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/GameManager.h"

#include <cmath>
#include <cstdio>

// Negative input counts as 0 and fractions are dropped: 75.4 gives "01:15", 59.99 gives "00:59".
std::string GameTimer::Format(float seconds) {
    const int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void GameTimer::Update() {
    if (!GameManager::isGameStarted) return;
    targetTime -= engine::Time::deltaTime();
    if (targetTime <= 0) {
        text_ = "T-UP!";
        if (engine::Text* t = timerText.get()) t->setText(text_);
        CrowdSound::Play(crowd_sound::kTimeUp);
        // Ending the round clears isGameStarted, so the next Update returns early and the sound
        // and the time-out are not repeated.
        if (GameManager* gm = GameManager::Instance.get()) gm->StopGameByTimeOut();
        return;
    }
    text_ = Format(targetTime);
    if (engine::Text* t = timerText.get()) t->setText(text_);
    // The last ten seconds tick.
    const int whole = static_cast<int>(std::floor(targetTime));
    // Many frames share one whole second; comparing with lastWhole_ gives one tick for each. The
    // first comes when 10 drops to 9, the last at 0.
    if (whole != lastWhole_ && whole < 10) CrowdSound::Play(crowd_sound::kTick);
    lastWhole_ = whole;
}
