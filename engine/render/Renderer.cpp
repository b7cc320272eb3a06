/*
 * Keeps a renderer's slot in the shared registry from construction to destruction, and answers
 * visibility lazily, starting the tracking at the first question.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Visibility.h"

namespace engine {

Renderer::Renderer(RendererKind kind) : kind_(kind), madeAfterPass_(detail::VisibilityPassCount()) {
    auto& list = detail::RendererRegistry();
    registryIndex_ = list.size();
    list.push_back(this);
}

Renderer::~Renderer() {
    // Swap with the last entry so a mass destroy stays linear.
    auto& list = detail::RendererRegistry();
    // With A, B, C listed, destroying A moves C into slot 0 and updates C's index before the pop.
    // Without that update C would later remove the wrong entry. When this renderer is itself last,
    // the writes change nothing.
    Renderer* last = list.back();
    list[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    list.pop_back();
}

bool Renderer::isVisible() const {
    if (!watched_) {
        watched_ = true;
        visible_ = detail::SeenInLastPass(*this);
    }
    return visible_;
}

void Renderer::OnDestroy() {
    if (visible_) detail::TellInvisible(*this);
}

void Renderer::setSortingLayerName(std::string name) {
    if (!name.empty() && !SortingLayers::Exists(name))
        log::Warn("renderer on '{}': no sorting layer '{}' yet; it draws in Default until there is",
                  this->name(), name);
    sortingLayer_ = std::move(name);
}

}  // namespace engine
