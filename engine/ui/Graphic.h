// Graphic: the base of everything drawn on a canvas (texts, images). The alpha a fade changes is
// the color's; what is drawn is that times the alpha of the fade groups above the graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public Fadeable {
public:
    Color color = Color::white;  // each channel 0 .. 1
    // Hits stop at this graphic (and go to its object); false lets them through to what is below.
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    // Clamped to [0, 1]; a value that is not a number is refused with a log line.
    void setAlpha(float alpha) override;
    // color.a times the fade groups above: what is drawn, 0 .. 1.
    float EffectiveAlpha() const;

    // The object's RectTransform, added if it has none.
    RectTransform& rectTransform() const;

    // Makes sure the object has a RectTransform. Subclasses that override it call it.
    void Awake() override;
};

}  // namespace engine
