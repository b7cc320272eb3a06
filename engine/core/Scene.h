// Scene: one loaded scene (its name and the per-scene systems such as physics worlds). The
// objects themselves live in the Engine, each pointing at the scene it belongs to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A per-scene service stepped with the fixed step (physics worlds, navigation crowds).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Advances the simulation by one fixed step (seconds). Never calls component hooks.
    virtual void Simulate(float dt) { (void)dt; }
    // Delivers what the step collected (contacts) to components; handlers may change anything.
    virtual void Dispatch() {}
    // Once a frame, after LateUpdate (visibility, trails).
    virtual void LateFrame() {}
    // Lower runs first within each call.
    virtual int Order() const { return 0; }
};

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // Creates an object of this scene (active), optionally as a child.
    GameObject& Create(std::string name, Transform* parent = nullptr);
    // Root objects in creation order.
    std::vector<GameObject*> roots() const;

    // The scene's system of type T, made on first use.
    template <class T, class... Args>
    T& System(Args&&... args) {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto owned = std::make_unique<T>(std::forward<Args>(args)...);
            it = systems_.emplace(typeid(T), std::move(owned)).first;
            AddOrdered(it->second.get());
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    const std::vector<SceneSystem*>& systems() const { return ordered_; }
    void ClearSystems();

    // The physics step (seconds) while this scene is the active one: a scene whose motion is
    // tied to the frame rate asks for one step a frame. Applies at once when the scene is
    // active (its builder or an Awake may call it); the next load gives the engine's configured
    // step back unless that scene asks too. The persistent scene's request never applies.
    // A step that is not positive is refused with a log line.
    void setFixedDeltaTime(float seconds);
    std::optional<float> fixedDeltaTime() const { return fixedDeltaTime_; }

private:
    void AddOrdered(SceneSystem* system);
    Engine* engine_;
    std::string name_;
    std::optional<float> fixedDeltaTime_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> ordered_;
};

// A scene is made by a builder function registered under its name.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
