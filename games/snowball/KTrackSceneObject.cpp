#include "games/snowball/KTrackSceneObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

void KTrackSceneObject::Awake() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphics_.emplace_back(g);
}

void KTrackSceneObject::LateUpdate() {
    engine::GameObject* anchor = TrackedObject.get();
    // A character that is out (deactivated) keeps its name, but its tag leaves the screen with
    // it rather than hanging where it fell; a tag whose anchor is gone is not drawn either.
    const bool shown = anchor && anchor->activeInHierarchy();
    if (shown != shown_) {
        for (const engine::Ref<engine::Graphic>& g : graphics_)
            if (g) g->setEnabled(shown);
        shown_ = shown;
    }
    if (!anchor) return;
    if (engine::Text* text = text_.get()) anchor->setName(text->text());
    engine::Camera* camera = engine::Camera::main();
    if (!shown || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->transform().position());
    transform().setPosition({screen.x + Offset.x, screen.y + Offset.y, 0});
}
