// ObstacleSpawnerManager: the six obstacle pools of the keeper round. When its object first
// becomes active it makes every copy, as a child of itself (so they all vanish with it at the
// death), and starts the spawn routine of the class built on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <deque>

namespace engine {
class GameObject;
}
class Obstacle;

using ObstaclePool = std::deque<engine::Ref<Obstacle>>;

class ObstacleSpawnerManager : public engine::Component {
public:
    static inline engine::Ref<ObstacleSpawnerManager> instance;

    ObstaclePool squareObstacles, circleObstacles, rotatorObstacles, arrowObstacles, stickObstacles,
        longObstacles;
    int squares = 10, circles = 10, rotators = 5, arrows = 5, sticks = 20, longs = 20;
    engine::Template squareBase, circleBase, rotatorBase, arrowBase, stickBase, longBase;
    engine::Ref<engine::GameObject> planet;

    void Awake() override { instance = this; }
    void Start() override;

    void SpawnAll();
    void SpawnItems(int itemValue, const engine::Template& item, ObstaclePool& listToUse);
    // The pool of a kind.
    ObstaclePool& PoolOf(int kind);

protected:
    virtual void SpawnRoutine() {}
};
