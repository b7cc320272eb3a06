/*
 * Each late frame passes the label's text to the holder, projects the holder's position to the
 * screen, then decides whether the label shows and where. The name goes out before that decision,
 * so a hidden label still supplies it.
 */
#include "games/minibot/TrackSceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/minibot/NamePostion.h"

void TrackSceneObject::Awake() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphics_.emplace_back(g);
}

void TrackSceneObject::LateUpdate() {
    engine::GameObject* anchor = TrackObject.get();
    if (anchor && text_)
        if (auto* holder = anchor->GetComponent<NamePostion>()) holder->name = text_->text();
    // A deactivated character (the player once out) takes its label with it; so does one
    // behind the camera.
    engine::Camera* camera = engine::Camera::main();
    bool shown = anchor && anchor->activeInHierarchy() && camera;
    engine::Vector3 screen{0};
    if (shown) {
        screen = camera->WorldToScreenPoint(anchor->transform().position());
        shown = screen.z > 0 && screen.y + Offset.y < HiddenAbove;
    }
    // The graphics are touched only when visibility changes. shown_ starts true, so a label hidden
    // on its first frame does get switched off.
    if (shown != shown_) {
        for (const engine::Ref<engine::Graphic>& g : graphics_)
            if (engine::Graphic* graphic = g.get()) graphic->setEnabled(shown);
        shown_ = shown;
    }
    // A hidden label keeps its last position.
    if (shown) transform().setPosition({screen.x + Offset.x, screen.y + Offset.y, 0});
}
