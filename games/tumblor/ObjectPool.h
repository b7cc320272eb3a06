// ObjectPool: every piece of the dash game comes from here. On its first frame it makes all
// the copies of every template under the object "ObjectPool"; play then only takes, places and
// returns them, so nothing is made or destroyed during a run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblor {

class ObjectPool : public engine::Component {
public:
    static inline engine::Ref<ObjectPool> Instance;

    std::vector<engine::Template> objectTemplates;  // set in the scene; a name is a type
    std::vector<int> amountToBuffer;                // same order
    int defaultBufferAmount = 3;
    engine::Ref<engine::GameObject> containerObject;

    void Awake() override;
    void Start() override;

    // The first idle copy of the type, activated (its OnEnable runs before the caller places
    // it); nothing for an unknown type or, with onlyPooled, when none is idle.
    engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled = true);
    // Puts the object away; an object of no type, or one already idle, is left alone.
    void PoolObject(engine::GameObject& object);
    // Takes a copy and places it; nothing when the pool has none.
    engine::GameObject* Place(std::string_view objectType, engine::Vector3 position);

    // Idle copies of a type (tests and benchmarks).
    int IdleCount(std::string_view objectType) const;

private:
    int IndexOf(std::string_view objectType) const;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pooledObjects;
};

}  // namespace Tumblor
