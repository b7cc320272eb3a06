// ShowRewardManager: the lucky wheel's reward panel; closing it shows the new coin balance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine
class Service;

class ShowRewardManager : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;  // the text of "CoinText"
    engine::Ref<Service> service;        // the bridge on "Main Camera"

    void Start() override;
    void Hide();
};
