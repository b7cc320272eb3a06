// TextBumperEffect: makes a text swell by bumpvalue in 0.15 s and settle back in 0.15 s when it
// changes (or, with onEnableTrigger, each time it shows). A new change restarts from rest.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Text;
}

class TextBumperEffect : public engine::Component {
public:
    float bumpvalue = 0.15f;
    bool onEnableTrigger = false;
    engine::Ref<engine::Text> text;
    std::string savedText;
    engine::Vector3 normalTextScale{1};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine triggerBumpEffect();
};
