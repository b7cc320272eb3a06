/*
 * Plays the gift's burst of apples and pins the wheel's labels to their points. GiftEffectTemplate
 * builds the burst and the apples under one root, and HomeGiftEffect::Start tells them apart by
 * name, so "Burst" must read the same in both. HomeWheelLabels sets only positions, so a label
 * follows its point without turning.
 */
#include "games/knife/HomeEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Builders.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/knife/HomeArt.h"
#include "shell/SceneKit.h"

#include <cmath>

namespace {

constexpr int kApples = 8;
constexpr float kLife = 2;

}  // namespace

engine::Template GiftEffectTemplate() {
    return {"GiftEffect", [](engine::GameObject& root) {
                engine::RectTransform::Of(root).setSizeDelta({720, 720});
                MakeDecor(root, "Burst", {{0, 0}, {720, 720}}, home_art::kGiftBurst);
                for (int i = 0; i < kApples; ++i)
                    MakeDecor(root, "Apple", {{0, 0}, {96, 96}}, home_art::kApple);
                root.AddComponent<HomeGiftEffect>();
            }};
}

void HomeGiftEffect::Start() {
    transform().setPosition({540, 1060, 0});
    for (engine::Transform* child : transform().children()) {
        auto* image = child->gameObject().GetComponent<engine::Image>();
        if (!image) continue;
        if (child->gameObject().name() == "Burst") {
            child->setLocalScale({0.2f, 0.2f, 1});
            engine::DOScale(*child, 1.2f, 0.5f).SetEase(engine::Ease::OutBack);
            engine::DOFade(*image, 0, 0.8f).SetDelay(1.1f);
            continue;
        }
        // The burst is child 0, so the apples are 1 to 8 and start at 45 degrees; a child added
        // before them would shift the ring.
        const float a =
            2 * engine::math::kPi * static_cast<float>(child->GetSiblingIndex()) / kApples;
        const engine::Vector3 to{std::cos(a) * 330, std::sin(a) * 330, 0};
        engine::DOLocalMove(*child, to, 0.7f).SetEase(engine::Ease::OutCubic);
        engine::DOFade(*image, 0, 0.6f).SetDelay(1.2f);
    }
    // The last fade ends at 1.1 + 0.8 = 1.9 seconds, so a shorter kLife would cut it off.
    engine::Destroy(gameObject(), kLife);
}

void HomeWheelLabels::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    for (const auto& [point, label] : pairs) {
        if (!point || !label) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint(point->position());
        label->setPosition({screen.x, screen.y, 0});
    }
}
