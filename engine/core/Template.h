// Template: a named recipe for an object tree, copied into the scene with Instantiate.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    // Adds components and children to the fresh root (named `name`). Hooks run after it returns.
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
