// A small world for the physics tests: an engine, helpers to make bodies and colliders, and a
// component that writes down the contacts it hears about.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace p2d {

using namespace engine;

// One frame in seconds, at 60 a second.
inline constexpr float kFrame = 1.0f / 60;

// Records "enter:<other>", "stay:<other>", "exit:<other>" and "hit:<other>".
struct ContactLog : Component {
    std::vector<std::string> events;
    // Kept by value, so a test can read a contact after the callback has returned.
    std::vector<Collision2D> hits;
    void OnTriggerEnter2D(Collider2D& o) override { events.push_back("enter:" + o.name()); }
    void OnTriggerStay2D(Collider2D& o) override { events.push_back("stay:" + o.name()); }
    void OnTriggerExit2D(Collider2D& o) override { events.push_back("exit:" + o.name()); }
    void OnCollisionEnter2D(Collision2D& c) override {
        events.push_back("hit:" + c.collider->name());
        hits.push_back(c);
    }
    // Compares whole strings: "enter:wall1" does not count "enter:wall10".
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// GoogleTest builds a new fixture for each test, so objects and components never carry over: they
// belong to this fixture's own engine.
class World : public ::testing::Test {
protected:
    Engine engine;

    // Gravity and the layer matrix are set through static calls, not through the engine member, so
    // a test's change could reach the next test if it were not put back here.
    void TearDown() override {
        Physics2D::setGravity({0, -9.81f});
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
    }

    // `at` is a world position even under a parent: it is set after the parenting, and z becomes
    // 0.
    GameObject& Object(const std::string& name, Vector2 at, Transform* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent);
        o.transform().setPosition({at, 0});
        return o;
    }
    // The type is set right after the component is added, before any frame has run with the
    // default one.
    Rigidbody2D& Body(GameObject& o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.setBodyType(type);
        return rb;
    }
    BoxCollider2D& Box(GameObject& o, Vector2 size, bool trigger = false) {
        auto& c = o.AddComponent<BoxCollider2D>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return c;
    }
    CircleCollider2D& Circle(GameObject& o, float radius, bool trigger = false) {
        auto& c = o.AddComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setIsTrigger(trigger);
        return c;
    }
    // Zero or a negative count runs no frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    static Vector2 Pos(GameObject& o) { return Vector2(o.transform().position()); }
};

}  // namespace p2d
