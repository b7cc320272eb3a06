// A real engine with helpers to place ground, boxes and balls, and a component that writes down
// the contacts its object is told about.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <string>
#include <vector>

namespace engine::testing3d {

inline constexpr float kFrame = 1.0f / 60;

struct ContactLog : Component {
    std::vector<std::string> collisions;  // names of Collision::gameObject
    std::vector<std::string> triggers;    // names of the other collider's object
    std::vector<Collision> details;
    void OnCollisionEnter(Collision& c) override {
        collisions.push_back(c.gameObject->name());
        details.push_back(c);
    }
    void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject().name()); }
};

struct World {
    Engine engine;
    Physics3D& physics = engine.activeScene().System<Physics3D>();

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine.Frame(kFrame);
    }
    // A static slab whose top face is at y = 0.
    GameObject& Ground(const std::string& name = "Ground") {
        GameObject& g = engine.CreateObject(name);
        g.transform().setPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>().setSize({40, 1, 40});
        return g;
    }
    GameObject& Box(const std::string& name, const Vector3& at, float mass = 1) {
        GameObject& b = engine.CreateObject(name);
        b.transform().setPosition(at);
        b.AddComponent<BoxCollider>();
        b.AddComponent<Rigidbody>().setMass(mass);
        return b;
    }
};

}  // namespace engine::testing3d
