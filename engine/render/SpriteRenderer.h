// SpriteRenderer: draws a Sprite flat in the object's x-y plane, tinted, in sorting order.
#pragma once

#include "engine/core/Fadeable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <array>

namespace engine {

class SpriteRenderer : public Renderer, public Fadeable {
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    const Sprite& sprite() const { return sprite_; }
    // A negative size is taken as its magnitude and a pivot outside 0..1 is clamped (both
    // logged): flipping is what flipX / flipY are for.
    void setSprite(Sprite sprite);

    // Multiplies the picture's colours; alpha 0 transparent .. 1 opaque.
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override { color_.a = math::Clamp01(alpha); }

    // Mirror the picture about the pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }

    bool hasContent() const override { return !sprite_.name.empty(); }
    Bounds bounds() const override;
    // Where the picture's bottom-left, bottom-right, top-right and top-left corners are in the
    // world, flips applied (a flipped picture swaps the corners it is drawn to).
    std::array<Vector3, 4> WorldCorners() const;

private:
    Sprite sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
