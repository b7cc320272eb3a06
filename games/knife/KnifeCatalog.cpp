/*
 * Holds the list of knife looks and turns one entry into a template that builds a complete
 * throwable knife. The picture differs by index; measures, impulse and drawing order come from
 * knifebody and are the same for each knife. The built knife waits kinematic with its colliders
 * and streak off, which is the state Knife::ThrowKnife expects to start from.
 */
#include "games/knife/KnifeCatalog.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeBody.h"
#include "games/knife/RoundArt.h"

const std::vector<KnifeLook>& KnifeLooks() {
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<KnifeLook> looks = [] {
        const char* names[] = {"青锋",   "寒星匕", "屠夫刀", "月影刀", "赤影苦无", "紫霞弯刀",
                               "锯齿狼", "烈焰刃", "冰晶刺", "黄金匕", "龙牙",     "幻彩刃"};
        std::vector<KnifeLook> out;
        // Pairs name i with blade picture i. A new knife needs a name at the end of the array, a
        // picture for its index and a higher bound here.
        for (int i = 0; i < 12; ++i) out.push_back({names[i], roundart::BladeName(i)});
        return out;
    }();
    return looks;
}

engine::Template KnifeTemplate(int index) {
    const auto& looks = KnifeLooks();
    // With twelve looks, -1 and 12 both end up as knife 0.
    if (index < 0 || index >= static_cast<int>(looks.size())) {
        engine::log::Warn("knife catalogue: no knife {} (there are {}); the first one is used",
                          index, looks.size());
        index = 0;
    }
    // Copied into the lambda, so the template does not depend on this function's locals.
    const std::string sprite = looks[static_cast<size_t>(index)].sprite;
    return {"Knife", [sprite](engine::GameObject& root) {
                root.setTag("Knife");
                auto& knife = root.AddComponent<Knife>();
                // Replaces the component's default speed of 7.
                knife.speed = knifebody::kThrowImpulse;
                knife.ThrowKnifeSfx = engine::AudioClips::Get("knife/throw");
                knife.knifeHitsfx = engine::AudioClips::Get("knife/knife_hit");
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                renderer.setSprite({sprite, knifebody::kSpriteSize});
                renderer.setSortingOrder(knifebody::kSortingOrder);
                // Waiting at the spawn point it is moved by its transform, not by physics.
                auto& body = root.AddComponent<engine::Rigidbody2D>();
                body.setBodyType(engine::RigidbodyType2D::Kinematic);
                // Keeps the flight upright; Knife lifts the freeze when the knife bounces off
                // another.
                body.setFreezeRotation(true);
                // Continuous collision: at 40 units a second a 60 Hz step covers about 0.67 units,
                // far more than the blade's length, so stepwise checks could pass over a target.
                body.setIsBullet(true);
                // A short streak behind the flying knife, from the end of its handle.
                engine::GameObject& streak = root.CreateChild("Trail");
                streak.transform().setLocalPosition({0, -0.2f, 0});
                auto& trail = streak.AddComponent<engine::TrailRenderer>();
                trail.setTime(0.05f);
                trail.setStartWidth(0.1f);
                trail.setEndWidth(0);
                trail.setStartColor(engine::Color(1, 1, 1, 0.55f));
                trail.setEndColor(engine::Color(1, 1, 1, 0));
                trail.setEmitting(false);
                trail.setSortingOrder(knifebody::kSortingOrder);
                // The blade (its very tip left free, so a stuck knife sinks into the wood) and
                // the handle; both stay off until the throw.
                for (const knifebody::Part& part : knifebody::kParts) {
                    // The two boxes nearly touch: the blade's spans 0.055 ± 0.119, down to -0.064,
                    // and the handle's starts at -0.17 + 0.105 = -0.065.
                    engine::GameObject& child = root.CreateChild(part.name);
                    child.setTag("Knife");
                    auto& box = child.AddComponent<engine::BoxCollider2D>();
                    box.setSize(part.size);
                    box.setOffset(part.offset);
                    box.setEnabled(false);
                }
            }};
}
