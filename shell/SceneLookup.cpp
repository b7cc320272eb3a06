#include "shell/SceneLookup.h"

#include "engine/core/Engine.h"

engine::GameObject* FindUnder(std::string_view root, std::string_view path) {
    engine::GameObject* r = engine::Find(root);
    if (!r) return nullptr;
    engine::Transform* t = r->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
