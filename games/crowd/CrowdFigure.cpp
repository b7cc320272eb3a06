/*
 * Describes the two figures as parts hung on bones, and moves their legs by turning two hip bones
 * along a sine wave. Register stores the models under the names that Build later asks for. The
 * figures Build makes share one controller, whose triggers choose which leg swing plays.
 */
#include "games/crowd/CrowdFigure.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/FigureModel.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "games/crowd/AnimationController.h"
#include "games/crowd/OnScreenObjsCount.h"

#include <cmath>
#include <string>

namespace {

using engine::PrimitiveType;
using engine::Vector3;

// Indices into the model's bone list, so they must match the order in which Person adds the bones.
constexpr int kHipL = 0, kHipR = 1;  // the figures' bones

// A clip swinging the hips `degrees` either way `rate` times a second.
engine::AnimationClip Stride(std::string name, float degrees, float rate) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    // The clip lasts one full sine period, so it loops without a jump: at rate 1.6 that is 0.625
    // s. A rate of 0 would divide by zero.
    clip.length = 1 / rate;
    clip.loop = true;
    clip.sample = [degrees, rate](engine::GameObject& o, float t) {
        auto* figure = o.GetComponent<engine::SkinnedMeshRenderer>();
        if (!figure) return;
        // For the walk, a quarter of the way through (t = 0.15625), s is 1: the left hip turns +28
        // degrees and the right -28.
        const float s = std::sin(2 * engine::math::kPi * rate * t);
        figure->SetBoneRotation(kHipL, engine::math::Euler(degrees * s, 0, 0));
        figure->SetBoneRotation(kHipR, engine::math::Euler(-degrees * s, 0, 0));
    };
    return clip;
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    // Built on the first call and shared from then on.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Zero degrees still writes a straight pose, which brings the legs back to rest after a
        // walk or run.
        c->AddState("Idle", Stride("Idle", 0, 1));
        c->AddState("Walk", Stride("Walk", 28, 1.6f));
        c->AddState("Run", Stride("Run", 48, 2.6f));
        for (const char* t : {"idle", "walk", "run"}) c->AddTrigger(t);
        for (auto [state, trigger] :
             {std::pair{"Idle", "idle"}, std::pair{"Walk", "walk"}, std::pair{"Run", "run"}})
            c->AddTransition({.from = "",
                              .to = state,
                              .conditions = {engine::AnimatorCondition::Trigger(trigger)}});
        return c;
    }();
    return controller;
}

// A person `height` metres tall: the body carries the look, the head is skin, the legs hang
// from the hips.
engine::FigureModel Person(float height, bool crowned) {
    // The sizes below fit a person 1.6 m tall; k scales them, 0.9375 for the follower and 1.25 for
    // the leader.
    const float k = height / 1.6f;
    engine::FigureModel m;
    for (float side : {-1.0f, 1.0f})
        m.AddBone(side < 0 ? "HipL" : "HipR", -1, {0.12f * side * k, 0.56f * k, 0});
    m.parts.push_back({.mesh = PrimitiveType::Capsule,
                       .position = {0, 0.86f * k, 0},
                       .scale = Vector3(0.5f, 0.3f, 0.4f) * k});
    m.parts.push_back({.mesh = PrimitiveType::Sphere,
                       .position = {0, 1.36f * k, 0},
                       .scale = Vector3(0.4f * k),
                       .usesMaterial = false,
                       .color = engine::Color::Hex(0xffd7b5)});
    // A leg is 0.56 long and centred 0.28 below its hip, which sits at 0.56, so the soles end at
    // height 0.
    for (int hip : {kHipL, kHipR})
        m.parts.push_back({.bone = hip,
                           .mesh = PrimitiveType::Box,
                           .position = {0, -0.28f * k, 0},
                           .scale = Vector3(0.15f, 0.56f, 0.18f) * k});
    if (crowned)
        m.parts.push_back({.mesh = PrimitiveType::Cylinder,
                           .position = {0, 1.62f * k, 0},
                           .scale = {0.3f * k, 0.08f * k, 0.3f * k},
                           .usesMaterial = false,
                           .color = engine::Color::Hex(0xffc83d)});
    return m;
}

}  // namespace

void crowd_figure::Register() {
    engine::FigureModels::Register(kFollower, Person(1.5f, false));
    engine::FigureModels::Register(kLeader, Person(2.0f, true));
}

void crowd_figure::Build(engine::GameObject& root, bool leader) {
    auto& figure = root.AddComponent<engine::SkinnedMeshRenderer>();
    figure.setModel(leader ? kLeader : kFollower);
    root.AddComponent<OnScreenObjsCount>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.setController(Controller());
    root.AddComponent<AnimationController>().animator = &animator;
}
