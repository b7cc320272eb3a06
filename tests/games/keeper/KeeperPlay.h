// What the keeper game's tests share: the scene "scene" opened headless, a round started with
// or without its spawn cycle, the keeper dragged by the pointer, and looks at what shows.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/KeeperManager.h"
#include "games/keeper/Obstacle.h"
#include "games/keeper/ObstacleSpawner.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/StarSpawnerManager.h"
#include "games/keeper/VantrelGameManager.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace keeper_test {

using engine::testing::Headless;

class KeeperPlay : public ::testing::Test {
protected:
    Headless app;

    void Open() { app.Load("scene"); }
    // Opens the scene and plays: the spawner starts and makes its pools.
    void StartRound() {
        Open();
        app.Press("OnPlayButtonClick");
        app.Frames(2);
    }
    // A round in which nothing drops unless the test drops it, with the keeper back where it
    // starts (the tap on the play button also drew it there: taps reach the game too).
    void StartQuietRound() {
        StartRound();
        Spawner().StopAllRoutines();
        for (StarSpawnerManager* s : engine::FindObjectsOfType<StarSpawnerManager>())
            s->StopAllRoutines();
        DragKeeperTo(keeper::kKeeperAt);
        Release();
    }
    ObstacleSpawner& Spawner() {
        return static_cast<ObstacleSpawner&>(*ObstacleSpawnerManager::instance);
    }
    // Takes the first obstacle of the pool and drops it at `at`, floating if asked.
    Obstacle& DropAt(ObstaclePool& pool, engine::Vector3 at, bool floating = false) {
        engine::Ref<Obstacle> o = pool.front();
        pool.pop_front();
        o->transform().setPosition(at);
        o->transform().setRotation(engine::Quaternion{1, 0, 0, 0});
        o->Drop();
        if (floating) Float(*o);
        return *o;
    }
    // No gravity on the obstacle and its free pieces: it stays where the test put it.
    void Float(Obstacle& o) {
        if (o.rigid) o.rigid->setGravityScale(0);
        for (auto& r : o.specialRigids)
            if (r) r->setGravityScale(0);
    }
    engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Transform& Keeper() { return engine::Find("Keeper")->transform(); }
    // Holds the pointer over `world` until the keeper is there (or `frames` pass).
    void DragKeeperTo(engine::Vector3 world, int frames = 60) {
        app.input().QueuePointerMove(Screen(world));
        if (!held_) app.input().QueuePointerDown(Screen(world));
        held_ = true;
        for (int i = 0; i < frames; ++i) {
            app.Frames(1);
            const engine::Vector3 at = Keeper().position();
            if (std::abs(at.x - world.x) < 1e-3f && std::abs(at.y - world.y) < 1e-3f) break;
        }
    }
    void Release() {
        if (!held_) return;
        app.input().QueuePointerUp(Screen(Keeper().position()));
        held_ = false;
        app.Frames(1);
    }
    int Score() { return ScoreHandler::instance->score; }
    GameState State() { return VantrelGameManager::instance->gameState; }
    int Count(std::string_view name) {
        int n = 0;
        for (engine::GameObject* o : app.engine().AllObjects())
            if (o->name() == name && o->activeInHierarchy() && !o->destroyPending()) ++n;
        return n;
    }
    bool Shown(std::string_view path) {
        engine::GameObject* o = app.FindPath(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(std::string_view path) {
        engine::GameObject* o = app.FindPath(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<missing>";
    }

private:
    bool held_ = false;
};

}  // namespace keeper_test
