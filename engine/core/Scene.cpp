/*
 * Makes and lists objects through the engine, filtering by scene, while the systems belong to the
 * scene itself: a map owns them and a sorted list of raw pointers gives their run order.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, Transform* parent) {
    return engine_->CreateObject(std::move(name), parent, this);
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : engine_->AllObjects())
        if (&o->scene() == this && !o->transform().parent()) out.push_back(o);
    return out;
}

void Scene::ClearSystems() {
    // The pointers go first, so the list never holds a destroyed system.
    ordered_.clear();
    systems_.clear();
}

void Scene::setFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        log::Error("scene '{}': physics step {} refused, it must be positive", name_, seconds);
        return;
    }
    fixedDeltaTime_ = seconds;
    if (&engine_->activeScene() == this) engine_->time().fixedDeltaTime = seconds;
}

void Scene::AddOrdered(SceneSystem* system) {
    ordered_.push_back(system);
    // Stable, so systems of equal order stay in the order they were added.
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](SceneSystem* a, SceneSystem* b) { return a->Order() < b->Order(); });
}

}  // namespace engine
