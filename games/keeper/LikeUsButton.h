// LikeUsButton: the main menu's "follow us" button. Its caption pulses while it shows; once
// the page has been liked it goes away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <optional>

namespace engine {
class Text;
}

class LikeUsButton : public engine::Component {
public:
    engine::Ref<engine::Text> descriptionText;
    float animationVelocity = 0.25f;
    std::optional<engine::Vector3> initialScale;

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Pulse();
};
