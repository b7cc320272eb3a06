#include "shell/destroyAfterTime.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Builders.h"

namespace {

bool PointerWentDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void destroyAfterTime::Update() {
    if (Done || !PointerWentDown()) return;
    Done = true;
    StartRoutine(FadeAndRemove());
}

engine::Routine destroyAfterTime::FadeAndRemove() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) engine::DOFade(*sprite, 0, kSeconds);
    // The fade runs on game time; the hint goes after a real second even in a paused scene.
    co_await engine::WaitRealSeconds{kSeconds};
    engine::Transform* parent = transform().parent();
    engine::Destroy(parent ? parent->gameObject() : gameObject());
}
