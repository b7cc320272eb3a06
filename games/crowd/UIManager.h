// UIManager: the crowd game's four panels — menu, in-game, time-out and killed-by — exactly
// one shown at a time; the end panels come with an interstitial advert.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class TimeOut;
class KilledBy;

class UIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> menuPanel, ingamePanel, timeOutPanel, killedByPanel;
    engine::Ref<::TimeOut> timeOut;
    engine::Ref<::KilledBy> killedBy;

    void Show(const engine::Ref<engine::GameObject>& panel);
    void TimeOut();
    void KilledBy();
};
