/*
 * Keeps one list of idle copies per template and finds the list by comparing names. Start fills
 * the lists; GetObjectForType takes the copy idle longest from the front and activates it, and
 * PoolObject deactivates a copy and appends it at the back. Copies in play are in no list. Until
 * Start has sized the lists, every type counts as unknown.
 */
#include "games/tumblor/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tumblor {

void ObjectPool::Awake() {
    if (ObjectPool* old = Instance.get(); old && old != this)
        engine::DestroyImmediate(old->gameObject());
    Instance = engine::Ref<ObjectPool>(*this);
}

void ObjectPool::Start() {
    engine::GameObject& container = gameObject().scene().Create("ObjectPool");
    containerObject = engine::Ref<engine::GameObject>(container);
    // Must come before the copies are made: IndexOf finds only types that already have a list, so
    // PoolObject below would otherwise leave the copies active and unlisted.
    pooledObjects.assign(objectTemplates.size(), {});
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        // With five templates and amounts {10, 4}, the last three get defaultBufferAmount copies
        // each. A negative amount makes none.
        const int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        pooledObjects[i].reserve(static_cast<size_t>(std::max(0, amount)));
        for (int k = 0; k < amount; ++k) {
            engine::GameObject& copy =
                engine::Instantiate(objectTemplates[i], &container.transform());
            // PoolObject finds the type by the object's name, so a copy must carry exactly its
            // template's name.
            copy.setName(objectTemplates[i].name);
            PoolObject(copy);
        }
    }
}

int ObjectPool::IndexOf(std::string_view objectType) const {
    for (size_t i = 0; i < objectTemplates.size() && i < pooledObjects.size(); ++i)
        if (objectTemplates[i].name == objectType) return static_cast<int>(i);
    return -1;
}

engine::GameObject* ObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    const int i = IndexOf(objectType);
    if (i < 0) return nullptr;
    auto& idle = pooledObjects[static_cast<size_t>(i)];
    while (!idle.empty()) {
        engine::GameObject* object = idle.front().get();
        idle.erase(idle.begin());
        // A copy destroyed while idle leaves an empty reference; it is dropped and the next one
        // tried.
        if (!object) continue;
        object->SetActive(true);
        return object;
    }
    if (onlyPooled) return nullptr;
    engine::GameObject& copy =
        engine::Instantiate(objectTemplates[static_cast<size_t>(i)],
                            containerObject ? &containerObject->transform() : nullptr);
    copy.setName(objectTemplates[static_cast<size_t>(i)].name);
    return &copy;
}

engine::GameObject* ObjectPool::Place(std::string_view objectType, engine::Vector3 position) {
    engine::GameObject* object = GetObjectForType(objectType, true);
    if (object) object->transform().setPosition(position);
    return object;
}

void ObjectPool::PoolObject(engine::GameObject& object) {
    const int i = IndexOf(object.name());
    if (i < 0) return;
    auto& idle = pooledObjects[static_cast<size_t>(i)];
    const bool already =
        std::any_of(idle.begin(), idle.end(), [&](const auto& r) { return r.get() == &object; });
    if (already) return;  // a second return of the same copy would hand it out twice
    object.SetActive(false);
    if (engine::GameObject* container = containerObject.get()) {
        object.transform().SetParent(&container->transform());
        object.transform().setPosition(container->transform().position());
    }
    idle.emplace_back(object);
}

int ObjectPool::IdleCount(std::string_view objectType) const {
    const int i = IndexOf(objectType);
    if (i < 0) return 0;
    const auto& idle = pooledObjects[static_cast<size_t>(i)];
    // Counts live references only, as destroyed copies stay listed until a take reaches them.
    return static_cast<int>(std::count_if(idle.begin(), idle.end(),
                                          [](const auto& r) { return static_cast<bool>(r); }));
}

}  // namespace Tumblor
