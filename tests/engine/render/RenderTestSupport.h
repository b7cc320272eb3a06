// Shared pieces of the render tests: the frame length, cameras as the games set them up, and
// a component that writes down the visibility calls its object gets.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Visibility.h"

#include <string>
#include <vector>

inline constexpr float kFrame = 1.0f / 60.0f;

// An orthographic main camera as the 2D games use it: at z = −10 looking along +z.
inline engine::Camera& MakeOrthoCamera(engine::Engine& engine, float size = 5,
                                       const std::string& name = "Main Camera") {
    engine::GameObject& o = engine.CreateObject(name);
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(size);
    return camera;
}

// Visibility as the runtime wires it: once a frame at the Render phase.
inline void WireVisibility(engine::Engine& engine) {
    engine.AddHook(engine::FramePhase::Render, [&engine] { engine::UpdateVisibility(engine); });
}

struct VisibilityLog : engine::Component {
    std::vector<std::string>* lines;
    explicit VisibilityLog(std::vector<std::string>* out) : lines(out) {}
    void OnBecameVisible() override { lines->push_back(name() + " visible"); }
    void OnBecameInvisible() override { lines->push_back(name() + " invisible"); }
};
