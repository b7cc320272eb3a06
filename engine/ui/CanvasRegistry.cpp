#include "engine/ui/CanvasRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::detail {

void CollectRootCanvases(const Engine& engine, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : LiveList<Canvas>::All()) {
        if (!c->alive() || &c->gameObject().engine() != &engine) continue;
        const GameObject& object = c->gameObject();
        // GetComponent skips a canvas whose destroy has begun, as FindObjectsOfType does.
        if (object.activeInHierarchy() && object.GetComponent<Canvas>() == c && c->isRootCanvas())
            out.push_back(c);
    }
    // Object sequences follow creation and never change, also across scenes.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->gameObject().sequence() < b->gameObject().sequence();
    });
}

}  // namespace engine::detail
