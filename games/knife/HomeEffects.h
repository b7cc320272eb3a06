// The knife home's small moving pieces: the gift's burst of apples, and the wheel's amount
// labels that ride round with their segments while staying upright.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <utility>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

// The gift effect: a burst of light and apples flying out; it removes itself after two seconds.
class HomeGiftEffect : public engine::Component {
public:
    void Start() override;
};
engine::Template GiftEffectTemplate();

// Puts each label over its segment's point on the screen after the wheel has turned.
class HomeWheelLabels : public engine::Component {
public:
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>> pairs;

    void LateUpdate() override;
};
