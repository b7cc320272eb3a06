#include "shell/LoadingUIType.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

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

// The boot opens the hub by the same rule every game's back action uses.
void LoadingUIType::GotoNext() {
    Service::ReturnToHub();
}
