// The rule the dash game's services share: the first copy survives scene loads and every later
// copy (made by the next load of "VRDN") removes its own object.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tumblor {

// Makes `self` the instance and keeps its root across loads, or, when another instance lives,
// removes `self`'s object and returns false.
template <class T>
bool KeepFirst(engine::Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        engine::Destroy(self.gameObject());
        return false;
    }
    instance = engine::Ref<T>(self);
    engine::Transform* root = &self.transform();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root->gameObject());
    return true;
}

template <class T>
bool IsInstance(const engine::Ref<T>& instance, const T& self) {
    return instance.get() == &self;
}

}  // namespace Tumblor
