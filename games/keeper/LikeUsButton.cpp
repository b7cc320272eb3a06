/*
 * Restarts a caption's pulse each time the object is enabled, and switches the whole object off as
 * soon as the page counts as liked.
 */
#include "games/keeper/LikeUsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "games/keeper/FBLikeToUnlock.h"

void LikeUsButton::OnEnable() {
    engine::Text* text = descriptionText.get();
    if (!text) return;
    // Taken only once: a later enable may find the caption half shrunk, and that would become the
    // new rest size.
    if (!initialScale) initialScale = text->transform().localScale();
    StartRoutine(Pulse());
}

void LikeUsButton::Update() {
    if (FBLikeToUnlock::Liked()) gameObject().SetActive(false);
}

engine::Routine LikeUsButton::Pulse() {
    const engine::Vector3 rest = *initialScale;
    const engine::Vector3 small = rest - engine::Vector3{0.1f, 0.1f, 0.1f};
    while (true)
        for (const engine::Vector3& goal : {small, rest}) {
            while (true) {
                engine::Text* text = descriptionText.get();
                if (!text) co_return;
                const engine::Vector3 now = engine::math::MoveTowards(
                    text->transform().localScale(), goal,
                    animationVelocity * engine::Time::unscaledDeltaTime());
                text->transform().setLocalScale(now);
                // Needs MoveTowards to land on the goal exactly. A 0.1 change on three axes is
                // about 0.17 long, so 0.25 a second takes about 0.7 s.
                if (now == goal) break;
                co_await engine::NextFrame{};
            }
            co_await engine::NextFrame{};
        }
}
