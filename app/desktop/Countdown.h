// Countdown: a host screen's timer in real seconds (the advert's close delay, the video's
// playback). Real time, because a game may stop its own clock (time scale 0) while the host
// shows a screen. It reports the seconds left every frame and says once when they are up.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace arcade::desktop {

class Countdown : public engine::Component {
public:
    explicit Countdown(float seconds) : seconds_(seconds) {}

    std::function<void(float secondsLeft)> onTick;  // every frame until the end, 0 included
    std::function<void()> onDone;                   // once, right after the last tick

    float secondsLeft() const;
    bool done() const { return done_; }

    // The count starts when the component is made, with its screen.
    void Awake() override;
    void Update() override;

private:
    float seconds_;
    double startedAt_ = 0;
    bool done_ = false;
};

}  // namespace arcade::desktop
