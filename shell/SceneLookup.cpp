/*
 * Searches the engine's objects for a root, then follows a child path.
 */
#include "shell/SceneLookup.h"

#include "engine/core/Engine.h"

engine::GameObject* FindUnder(std::string_view root, std::string_view path) {
    engine::Engine& engine = engine::Engine::Current();
    for (engine::GameObject* o : engine.AllObjects()) {
        if (&o->scene() != &engine.activeScene() || !o->activeInHierarchy() || o->name() != root)
            continue;
        // The first matching root decides; a later namesake is not tried.
        engine::Transform* t = o->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}
