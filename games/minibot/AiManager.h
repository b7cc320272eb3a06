// AiManager: the bonus of the mini-bot arena. Enabled by the start tap, it makes "NumberTime"
// copies of the bonus template (a pack of free mini-bots) at each bonus place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <vector>

class AiManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> playAiGroup;  // the bonus places
    engine::Template aiTemplate;
    int num = 0;  // copies at each place

    void Start() override;

    // The count a stored "NumberTime" makes: none for 0 or less, at most kMostBonusCopies.
    static int CopiesFor(int stored);
};
