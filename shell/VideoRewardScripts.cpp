/*
 * Decides at start whether the button's object is active, and passes clicks on to the bridge.
 */
#include "shell/VideoRewardScripts.h"

#include "engine/core/Log.h"
#include "shell/GlobalValue.h"

void VideoRewardScripts::Start() {
    gameObject().SetActive(GlobalValue::VideoAppear() == 1);
}

void VideoRewardScripts::rewardBtnClick() {
    // Without a bridge the click leaves only a warning, and no video is asked for.
    if (!service) {
        engine::log::Warn("video button: no bridge set; video order {} not asked", kVideoOrder);
        return;
    }
    service->CallVideo(kVideoOrder);
}
