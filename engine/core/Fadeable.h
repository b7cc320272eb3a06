// Fadeable: anything drawn with an alpha that tweens can fade (sprites, images, texts, groups).
#pragma once

namespace engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0;  // 0 transparent .. 1 opaque
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace engine
