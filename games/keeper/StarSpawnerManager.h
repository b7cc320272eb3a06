// StarSpawnerManager: while the obstacle spawner is active, a star every 5 to 12 s, made a
// child of the spawner so that it vanishes with it at the death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

class StarSpawnerManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> obstacleSpawner;
    engine::Template starObject;

    void Start() override { StartRoutine(SpawnRoutine()); }

private:
    engine::Routine SpawnRoutine();
};
