/*
 * Spawns plus-one effects and runs the sky's colour routine. BGColorFade picks pairs of colour
 * templates and calls Paint, which blends them and writes the result to the strips, the specks,
 * the camera background and skyBottom_. With fewer than two templates there is nothing to fade to,
 * and the routine ends early.
 */
#include "games/keeper/GraphicsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

void GraphicsManager::SpawnPlusOneEffect(const engine::Vector3& pos) {
    if (!plusOneEffect) return;
    engine::GameObject& copy =
        engine::Instantiate(plusOneEffect, pos, engine::Quaternion{1, 0, 0, 0});
    copy.transform().setPosition(pos);
    engine::Destroy(copy, kEffectSeconds);
}

void GraphicsManager::Paint(const BgColorTemplate& from, const BgColorTemplate& to, float p) {
    // BGColorFade's last step can overshoot, say to 1.002, and must land on the target colours.
    p = std::min(p, 1.0f);
    skyBottom_ = engine::Color::Lerp(from.colorBottom, to.colorBottom, p);
    const engine::Color top = engine::Color::Lerp(from.colorTop, to.colorTop, p);
    for (const SkyStrip& strip : sky)
        if (engine::MeshRenderer* mesh = strip.mesh.get())
            mesh->material().emission = engine::Color::Lerp(top, skyBottom_, strip.share);
    for (const auto& speck : skySpecks)
        if (engine::SpriteRenderer* s = speck.get()) s->setColor(skyBottom_);
    if (engine::Camera* camera = engine::Camera::main()) camera->setBackgroundColor(top);
}

engine::Routine GraphicsManager::BGColorFade() {
    const int count = static_cast<int>(colorTemplates.size());
    if (count < 2) {
        engine::log::Error("not enough color templates");
        co_await engine::NextFrame{};
        // Leave before indexing the empty list; a single template is still painted once below.
        if (count == 0) co_return;
    }
    int current = engine::Random::Range(0, count);
    Paint(colorTemplates[current], colorTemplates[current], 0);
    if (count < 2) co_return;
    float p = 0;
    while (true) {
        co_await engine::WaitSeconds{changeBGTimer};
        int next = engine::Random::Range(0, count);
        while (next == current) {
            next = engine::Random::Range(0, count);
            // Waiting between draws keeps an unlucky run of repeats from holding up a frame.
            co_await engine::EndOfFrame{};
        }
        while (p <= 1) {
            co_await engine::EndOfFrame{};
            p += engine::Time::deltaTime() / bgLerperTime;
            Paint(colorTemplates[current], colorTemplates[next], p);
        }
        p = 0;
        current = next;
    }
}
