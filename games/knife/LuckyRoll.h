// LuckyRoll: the lucky wheel panel: up to four draws a day (the first free, the others for coins
// or, in video mode, free), each spinning the wheel until it runs out of speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/LocalTime.h"

#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class LuckyRoll : public engine::Component {
public:
    static inline int count = 0;  // draws used today, 0 to 4

    engine::Ref<engine::Transform> mRoolPanel;  // the wheel
    float mInitSpeed = 0;                       // degrees per second, falling by mDelta a frame
    float mDelta = 5;
    bool isStart = false;  // a draw is in progress or its reward not yet paid
    bool isPause = true;   // the wheel stands still
    LocalDateTime now{};   // the day this panel counts against, set when it is created
    engine::Ref<engine::Text> lastText;  // draws left
    engine::Ref<engine::Text> startCoinText, startVideoText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> StartCoinReward, StartVideoReward;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnCoinBtnClick();
    void OnVideoBtnClick();
    void CoinChoujiang(const std::string& label, int cost);
    void ChouJiang();
    void UpdateVideoUI(int n);
    void UpdateCoinUI(int n);

private:
    void ShowDrawsLeft();
};
