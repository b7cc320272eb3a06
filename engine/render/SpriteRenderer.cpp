/*
 * Corrects a sprite's settings as they are stored, then derives its world corners and box from
 * size, pivot, flips and the object's matrix. Both calculations work in the object's flat local
 * plane first and apply the matrix last.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

void SpriteRenderer::setSprite(Sprite sprite) {
    if (sprite.size.x < 0 || sprite.size.y < 0) {
        log::Warn("sprite '{}' on '{}' has a negative size ({}, {}); using its magnitude",
                  sprite.name, name(), sprite.size.x, sprite.size.y);
        sprite.size = glm::abs(sprite.size);
    }
    Vector2 clamped = glm::clamp(sprite.pivot, Vector2(0), Vector2(1));
    if (clamped != sprite.pivot) {
        log::Warn("sprite '{}' on '{}' has a pivot ({}, {}) outside 0..1; clamped", sprite.name,
                  name(), sprite.pivot.x, sprite.pivot.y);
        sprite.pivot = clamped;
    }
    // Written as a negated comparison so that NaN is dropped along with zero and negative values.
    if (sprite.pixelsPerUnit && !(*sprite.pixelsPerUnit > 0)) {
        log::Warn("sprite '{}' on '{}' has pixelsPerUnit {}; the drawer chooses instead",
                  sprite.name, name(), *sprite.pixelsPerUnit);
        sprite.pixelsPerUnit.reset();
    }
    sprite_ = std::move(sprite);
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    const Vector2 flip(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
    const glm::mat4 m = transform().localToWorldMatrix();
    constexpr Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Vector3, 4> out;
    for (int i = 0; i < 4; ++i) {
        // Subtracting the pivot before the flip makes the pivot the mirror line. With size 2 × 1,
        // pivot (0.5, 0) and flipX, the bottom-left corner goes from x = -1 to x = 1.
        Vector2 local = (uv[i] - sprite_.pivot) * sprite_.size * flip;
        out[static_cast<size_t>(i)] = Vector3(m * glm::vec4(local, 0, 1));
    }
    return out;
}

Bounds SpriteRenderer::bounds() const {
    const Vector2 flip(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
    Vector2 a = -sprite_.pivot * sprite_.size * flip;
    Vector2 b = (Vector2(1) - sprite_.pivot) * sprite_.size * flip;
    Bounds local = Bounds::FromMinMax(Vector3(a, 0), Vector3(b, 0));
    return Bounds::Transformed(transform().localToWorldMatrix(), local);
}

}  // namespace engine
