// LoadingUIType: the boot step. It asks the host which hub layout to use and, 3 s of game time
// later, opens the hub the stored UI type names (hub 1 when the host has never answered).
#pragma once

#include "shell/Service.h"

class LoadingUIType : public engine::Component {
public:
    static constexpr float kBootSeconds = 3.0f;

    engine::Ref<Service> service;  // the bridge on "Main Camera"

    void Awake() override;
    void Start() override;
    void GotoNext();
};
