#include "shell/LoadingUIType.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/GlobalValue.h"

void LoadingUIType::Awake() {
    service = Service::OnMainCamera();
    if (!service) {
        engine::log::Warn("boot: no bridge on \"Main Camera\"; the UI type is not asked");
        return;
    }
    service->CallUIType();
}

void LoadingUIType::Start() {
    GlobalValue::AllSoundPlay(true);
    Invoke([this] { GotoNext(); }, kBootSeconds);
}

void LoadingUIType::GotoNext() {
    int32_t type = GlobalValue::UITpyeAppear();
    if (type == 1)
        engine::LoadScene("GameStart1");
    else if (type == 2)
        engine::LoadScene("GameStart2");
    else
        engine::log::Warn("boot: UI type {} names no hub; staying on the boot screen", type);
}
