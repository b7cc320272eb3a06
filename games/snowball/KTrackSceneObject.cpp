#include "games/snowball/KTrackSceneObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Places tried for a tag that falls under the HUD: the wanted one, the four sides of the plaque
// it falls under, and the four sides of the plaque each of those falls under.
constexpr size_t kMostTries = 1 + 4 + 16;

}  // namespace

void KTrackSceneObject::Awake() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphics_.emplace_back(g);
}

void KTrackSceneObject::LateUpdate() {
    engine::GameObject* anchor = TrackedObject.get();
    if (engine::Text* text = text_.get(); anchor && text && anchor->name() != text->text())
        anchor->setName(text->text());
    // A character that is out (deactivated) keeps its name, but its tag leaves the screen with
    // it rather than hanging where it fell; a tag whose anchor is gone is not drawn either. Nor
    // is the tag of a character off the screen: pinned to the edge it would name nobody there.
    engine::Camera* camera = engine::Camera::main();
    bool shown = anchor && anchor->activeInHierarchy() && camera;
    engine::Vector2 at{0, 0};
    if (shown) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->transform().position());
        const engine::ViewRect view = camera->pixelRect();
        shown = screen.z > 0 && screen.x >= 0 && screen.x <= view.width && screen.y >= 0 &&
                screen.y <= view.height;
        at = Place({screen.x + Offset.x, screen.y + Offset.y}, {view.width, view.height});
    }
    if (shown != shown_) {
        for (const engine::Ref<engine::Graphic>& g : graphics_)
            if (g) g->setEnabled(shown);
        shown_ = shown;
    }
    if (shown) transform().setPosition({at.x, at.y, 0});
}

engine::Vector2 KTrackSceneObject::Place(engine::Vector2 wanted, engine::Vector2 screen) const {
    const engine::Vector2 half = Size * 0.5f + engine::Vector2(Margin);
    // A screen narrower than the tag keeps it centred rather than flipping the bounds.
    const auto clamp = [&](engine::Vector2 p) {
        const engine::Vector2 low = glm::min(half, screen * 0.5f);
        const engine::Vector2 high = glm::max(screen - half, screen * 0.5f);
        return glm::clamp(p, low, high);
    };
    const auto under = [&](engine::Vector2 p) -> const Area* {
        for (const Area& box : KeepClearOf) {
            const engine::Vector2 reach = box.size * 0.5f + half;
            if (std::abs(p.x - box.centre.x) < reach.x && std::abs(p.y - box.centre.y) < reach.y)
                return &box;
        }
        return nullptr;
    };
    // The nearest free place among the sides of the box the tag falls under and, for a side
    // that falls under another box, that box's sides: moving off one plaque straight onto the
    // other is no move at all.
    const engine::Vector2 start = clamp(wanted);
    std::vector<engine::Vector2> tries{start};
    engine::Vector2 best = start;
    float bestMove = INFINITY;
    for (size_t i = 0; i < tries.size() && i < kMostTries; ++i) {
        const engine::Vector2 p = tries[i];
        const Area* box = under(p);
        if (!box) {
            if (const float move = glm::length(p - start); move < bestMove) {
                bestMove = move;
                best = p;
            }
            continue;
        }
        const engine::Vector2 reach = box->size * 0.5f + half;
        for (const engine::Vector2& side : {engine::Vector2{box->centre.x - reach.x, p.y},
                                            engine::Vector2{box->centre.x + reach.x, p.y},
                                            engine::Vector2{p.x, box->centre.y - reach.y},
                                            engine::Vector2{p.x, box->centre.y + reach.y}})
            if (clamp(side) == side) tries.push_back(side);
    }
    return best;
}
