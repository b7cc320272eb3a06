// Renderer: what every drawn component shares — the world box it covers, its place in the
// drawing order, and whether any camera saw it in the last visibility pass.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

#include <string>

namespace engine {

class Engine;
class Renderer;
void UpdateVisibility(Engine& engine);
namespace detail {
bool SeenInLastPass(const Renderer& renderer);
void TellInvisible(Renderer& renderer);
}  // namespace detail

enum class RendererKind { Sprite, Mesh, Trail, Particles };

class Renderer : public Component {
public:
    ~Renderer() override;

    RendererKind kind() const { return kind_; }
    // The world box the renderer covers now.
    virtual Bounds bounds() const = 0;
    // False while there is nothing to draw (a sprite renderer without a picture); such a
    // renderer is never visible.
    virtual bool hasContent() const { return true; }

    // Seen by at least one enabled camera in the last UpdateVisibility; false until then.
    // The first call enrols the renderer in the visibility test of every later pass.
    bool isVisible() const;
    // A renderer that goes while visible (destroyed with its object, alone, or as its scene
    // unloads) tells its object's components OnBecameInvisible first, so counts of what is in
    // view come down again.
    void OnDestroy() override;

    // Order within the sorting layer: higher draws over lower.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // A SortingLayers band; empty is "Default". An unknown name is kept (the bands may be set
    // later) and draws in Default meanwhile.
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name);

protected:
    explicit Renderer(RendererKind kind);

private:
    friend void UpdateVisibility(Engine& engine);
    friend bool detail::SeenInLastPass(const Renderer& renderer);
    friend void detail::TellInvisible(Renderer& renderer);

    RendererKind kind_;
    mutable bool visible_ = false;
    // Tested each pass: asked isVisible, or its object listens to visibility changes.
    mutable bool watched_ = false;
    uint64_t madeAfterPass_;  // the visibility passes run before this renderer was made
    int sortingOrder_ = 0;
    std::string sortingLayer_;
    size_t registryIndex_ = 0;
};

}  // namespace engine
