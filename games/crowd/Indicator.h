// Indicator: a group's marker — its member count and leader name on a pill in the group colour,
// with an arrow; LocationIndicator keeps it over the leader or at the screen's edge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/crowd/GroupData.h"

#include <vector>

class LocationIndicator;

class Indicator : public engine::Component {
public:
    engine::Ref<engine::Text> onScreenText;
    engine::Ref<engine::Text> onScreenName;
    engine::Ref<LocationIndicator> locationIndicator;
    std::vector<engine::Ref<engine::Image>> imageRenders;
    GroupRef data;

    void Start() override;
    void setUpIndicator(const GroupRef& group);
    void UpdateText();
    void OnDeath();
};
