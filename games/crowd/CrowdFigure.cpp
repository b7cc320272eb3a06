#include "games/crowd/CrowdFigure.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/CrowdArt.h"
#include "games/crowd/FigureBody.h"
#include "games/crowd/OnScreenObjsCount.h"

#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr int kHipL = 2, kHipR = 3;  // child indices of the hips under the root

// A clip swinging the hips `degrees` either way `rate` times a second, and bobbing the body.
engine::AnimationClip Stride(std::string name, float degrees, float rate) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = 1 / rate;
    clip.loop = true;
    clip.sample = [degrees, rate](GameObject& o, float t) {
        if (o.transform().childCount() <= kHipR) return;
        const float s = std::sin(2 * engine::math::kPi * rate * t);
        o.transform().GetChild(kHipL).setLocalRotation(engine::math::Euler(degrees * s, 0, 0));
        o.transform().GetChild(kHipR).setLocalRotation(engine::math::Euler(-degrees * s, 0, 0));
    };
    return clip;
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", Stride("Idle", 0, 1));
        c->AddState("Walk", Stride("Walk", 28, 1.6f));
        c->AddState("Run", Stride("Run", 48, 2.6f));
        for (const char* t : {"idle", "walk", "run"}) c->AddTrigger(t);
        c->AddTransition(
            {.from = "", .to = "Idle", .conditions = {engine::AnimatorCondition::Trigger("idle")}});
        c->AddTransition(
            {.from = "", .to = "Walk", .conditions = {engine::AnimatorCondition::Trigger("walk")}});
        c->AddTransition(
            {.from = "", .to = "Run", .conditions = {engine::AnimatorCondition::Trigger("run")}});
        return c;
    }();
    return controller;
}

template <class R>
R& Part(GameObject& parent, std::string name, PrimitiveType type, Vector3 at, Vector3 scale,
        std::shared_ptr<engine::Material> material) {
    GameObject& o = parent.CreateChild(std::move(name));
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    auto& r = o.AddComponent<R>();
    r.setMesh(type);
    r.setSharedMaterial(std::move(material));
    return r;
}

}  // namespace

void crowd_figure::Build(GameObject& root, float height, bool crowned) {
    static const auto skin = crowd_art::Make("crowd/skin", engine::Color::Hex(0xffd7b5));
    static const auto gold = crowd_art::Make("crowd/crown", engine::Color::Hex(0xffc83d));
    const float k = height / 1.6f;
    // 0: the body (it carries the visibility), 1: the head, 2 and 3: the hips with the legs.
    auto& body =
        Part<engine::SkinnedMeshRenderer>(root, "Body", PrimitiveType::Capsule, {0, 0.86f * k, 0},
                                          Vector3(0.5f, 0.3f, 0.4f) * k, nullptr);
    body.gameObject().AddComponent<OnScreenObjsCount>();
    body.gameObject().AddComponent<FigureBody>();
    Part<engine::MeshRenderer>(root, "Head", PrimitiveType::Sphere, {0, 1.36f * k, 0},
                               Vector3(0.4f * k), skin);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& hip = root.CreateChild(side < 0 ? "HipL" : "HipR");
        hip.transform().setLocalPosition({0.12f * side * k, 0.56f * k, 0});
        Part<engine::SkinnedMeshRenderer>(hip, "Leg", PrimitiveType::Box, {0, -0.28f * k, 0},
                                          Vector3(0.15f, 0.56f, 0.18f) * k, nullptr);
    }
    if (crowned)
        Part<engine::MeshRenderer>(root, "Crown", PrimitiveType::Cylinder, {0, 1.62f * k, 0},
                                   Vector3(0.3f * k, 0.08f * k, 0.3f * k), gold);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.setController(Controller());
    root.AddComponent<AnimationController>().animator = &animator;
}
