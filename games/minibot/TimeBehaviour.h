// TimeBehaviour: the round's countdown, on its text. The start tap asks for it; it then ticks
// once a second of game time from 120, and one second after it shows "00:00" the round is over:
// the end objects show and time stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class TimeBehaviour : public engine::Component {
public:
    static constexpr int kRound = 120;  // seconds
    static inline int timer = kRound;   // seconds left
    static inline bool isTime = false;  // the start tap asks for the countdown

    engine::Ref<engine::GameObject> WinImage;   // the time-out panel
    engine::Ref<engine::GameObject> TheWinner;  // the end text

    void Awake() override;
    void Update() override;

private:
    engine::Routine Tick();
    engine::Ref<engine::Text> text_;
};
