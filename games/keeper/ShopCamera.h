// ShopCamera: the camera that shows the shop's skins (their own layer), on while the shop is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

class ShopCamera : public engine::Component {
public:
    static inline engine::Ref<ShopCamera> instance;

    engine::Ref<engine::Camera> currentCamera;

    void Awake() override {
        instance = this;
        currentCamera = gameObject().GetComponent<engine::Camera>();
    }
};
