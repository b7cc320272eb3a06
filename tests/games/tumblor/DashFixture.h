// DashFixture: "VRDN" running headless on the whole app, opened from its start screen as a
// player would, with the few helpers the dash game's tests share.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class DashFixture : public ::testing::Test {
protected:
    engine::testing::Headless app;

    Tumblor::GameManager& Manager() { return *Tumblor::GameManager::Instance; }
    Tumblor::PlayerController& Player() { return *Manager().playerController; }
    Tumblor::ObjectPool& Pool() { return *Tumblor::ObjectPool::Instance; }
    engine::Vector3 CubeAt() { return Player().transform().position(); }

    // Loads "VRDN" on its start screen.
    void Open() { app.Load("VRDN"); }
    // Opens the game and presses the mode's button ("Mode1Btn" … "Mode3Btn").
    void Play(std::string_view mode) {
        Open();
        Press(std::string("MainCanvas/ModeButtons/") + std::string(mode));
    }
    void Press(std::string_view path) { app.automation().PressPath(path); }

    bool Shown(std::string_view name) {
        engine::GameObject* o = app.Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) {
        engine::GameObject* o = app.Find(name);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<missing>";
    }
    // The pool's copies of a type that are out in play now.
    std::vector<engine::GameObject*> Active(std::string_view type) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : app.engine().AllObjects())
            if (o->name() == type && o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    // Stops the round spawning more, and puts what it placed so far back, while a test
    // stages its own pieces.
    void StopSpawning() {
        Tumblor::GameManager::mileStones = 1e6f;
        Manager().SheetCount = 99;
        Manager().BossCount = 99;
        for (engine::GameObject* o : app.engine().AllObjects())
            if (o->activeInHierarchy() && o->transform().parent() &&
                o->transform().parent()->gameObject().name() == "ObjectPool")
                Pool().PoolObject(*o);
        Player().MileStoneList.clear();
        Player().TargetList.clear();
    }
    // A wall of two columns on the cube: whatever its height, it dies at the next step.
    void Kill() {
        const engine::Vector3 at = CubeAt();
        Pool().Place("StoneColumn", {at.x, -0.2f, 0});
        Pool().Place("StoneColumn", {at.x, 3.7f, 0});
        app.Frames(1);
    }
};
