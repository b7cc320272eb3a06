// AllNodes: the navigation nodes of the city — every transform below its object — where
// followers appear and between which they wander.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

class AllNodes : public engine::Component {
public:
    static inline engine::Ref<AllNodes> Instance;
    std::vector<engine::Ref<engine::Transform>> Nodes;

    void OnEnable() override;
    // A uniformly random node; null (logged once) when there are none.
    engine::Transform* getOneRandomNode() const;
};
