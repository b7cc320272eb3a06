/*
 * Runs an endless routine that fades the object's text out and in, one step a frame; OnEnable
 * starts it.
 */
#include "games/keeper/FadeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

engine::Routine FadeText::Fade() {
    const engine::Color opaque = engine::Color::white;
    const engine::Color clear = engine::Color::white.WithAlpha(0);
    while (true)
        for (const bool out : {true, false}) {
            float p = 0;
            while (p < 1) {
                // p counts the share of effectTime gone: at 1 s and 0.016 s a frame, one direction
                // takes 63 frames.
                p += engine::Time::unscaledDeltaTime() / effectTime;
                if (auto* t = gameObject().GetComponent<engine::Text>())
                    t->color = out ? engine::Color::Lerp(opaque, clear, p)
                                   : engine::Color::Lerp(clear, opaque, p);
                co_await engine::NextFrame{};
            }
        }
}
