// The rule the knife game's persistent objects share: the first copy survives scene loads, a
// later copy removes its own object, and every copy goes once a scene other than the two knife
// scenes is active.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <string_view>

inline bool InKnifeScene() {
    const std::string_view scene = engine::ActiveSceneName();
    return scene == "1.Home" || scene == "1.Game";
}

// Makes `self` the instance and keeps its root across scene loads, or, when another instance
// lives, removes `self`'s object and returns false.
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

// Removes the object once the knife game has been left.
inline void LeaveWithTheKnifeGame(engine::Component& self) {
    if (!InKnifeScene() && !self.gameObject().destroyPending()) engine::Destroy(self.gameObject());
}
