#include "games/snowball/KTrackSceneObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Enough rounds of moving off a box for a tag caught between the HUD's two plaques.
constexpr int kPlaceRounds = 3;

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
    engine::Vector2 at = clamp(wanted);
    for (int round = 0; round < kPlaceRounds; ++round) {
        bool moved = false;
        for (const Area& box : KeepClearOf) {
            const engine::Vector2 reach = box.size * 0.5f + half;
            const engine::Vector2 d = at - box.centre;
            if (std::abs(d.x) >= reach.x || std::abs(d.y) >= reach.y) continue;
            // Off the nearest side that keeps the tag on the screen.
            const engine::Vector2 sides[4] = {{box.centre.x - reach.x, at.y},
                                              {box.centre.x + reach.x, at.y},
                                              {at.x, box.centre.y - reach.y},
                                              {at.x, box.centre.y + reach.y}};
            engine::Vector2 best = at;
            float bestMove = INFINITY;
            for (const engine::Vector2& side : sides) {
                const float move = glm::length(side - at);
                if (clamp(side) == side && move < bestMove) {
                    bestMove = move;
                    best = side;
                }
            }
            moved = moved || best != at;
            at = best;
        }
        if (!moved) break;
    }
    return at;
}
