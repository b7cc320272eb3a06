// BgColorTemplate: one colour pair of the keeper game's sky — the bottom colour tints the fading
// sprite, the top colour is the camera's background.
#pragma once

#include "engine/core/Math.h"

struct BgColorTemplate {
    engine::Color colorBottom;
    engine::Color colorTop;

    BgColorTemplate(engine::Color bottom, engine::Color top) : colorBottom(bottom), colorTop(top) {}
};
