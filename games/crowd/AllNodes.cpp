/*
 * Gathers the transforms below its object into a flat list on each enable and picks from it at
 * random.
 */
#include "games/crowd/AllNodes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "games/crowd/CrowdLog.h"

namespace {
void Collect(engine::Transform& t, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : t.children()) {
        out.emplace_back(*child);
        // Nodes serve as positions only, so their renderers are switched off.
        for (engine::Renderer* r : child->gameObject().GetComponents<engine::Renderer>())
            r->setEnabled(false);
        Collect(*child, out);
    }
}
}  // namespace

void AllNodes::OnEnable() {
    Instance = engine::Ref<AllNodes>(*this);
    // Enabling can happen again; without this the nodes would be listed twice.
    Nodes.clear();
    Collect(transform(), Nodes);
    engine::log::Info("Node child count is {}", Nodes.size());
}

engine::Transform* AllNodes::getOneRandomNode() const {
    if (Nodes.empty()) {
        crowd_log::Once("AllNodes: the city has no nodes");
        return nullptr;
    }
    return Nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Nodes.size())))]
        .get();
}
