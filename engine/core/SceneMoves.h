// SceneMoves: what the per-scene systems (the physics worlds) use to hand over the parts of
// objects that moved to another scene, as Engine::onSceneChanged told them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

// Calls fn on each component of type T of those of `moved` that still live and are no longer
// in `home` (an object may have come back since it was noted).
template <class T, class Fn>
void ForEachPartGone(const std::vector<Ref<GameObject>>& moved, const Scene* home, Fn&& fn) {
    for (const Ref<GameObject>& r : moved)
        if (GameObject* o = r.get(); o && &o->scene() != home)
            for (T* part : o->GetComponents<T>()) fn(*part);
}

}  // namespace engine
