#include "engine/sdl/draw/PictureTextures.h"

#include "engine/art/Art.h"
#include "engine/core/Log.h"
#include "engine/sdl/draw/Downscale.h"
#include "engine/sdl/draw/ScreenSpace.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {
namespace {

constexpr float kFullScale = 0.999f;  // at or above: uploaded as painted

bool AllOpaque(const std::vector<uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
}

}  // namespace

void PictureTexture::Prepare(const Color& tint) const {
    Modulate(texture, tint);
    SDL_SetTextureBlendMode(
        texture, opaque && Byte(tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void PictureTexture::PrepareGeometry(float alpha) const {
    ResetModulation(texture);
    SDL_SetTextureBlendMode(
        texture, opaque && Byte(alpha) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

TexturePtr MakeTexture(SDL_Renderer* renderer, int width, int height, const uint32_t* pixels) {
    if (!renderer) return nullptr;  // the drawer has said so already
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        log::Error("cannot make a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4) != 0) {
        log::Error("cannot fill a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return texture;
}

void PictureTextures::SetScale(float scale) {
    scale_ = scale > 0 && scale < kFullScale ? scale : 1.0f;
}

PictureTexture PictureTextures::Get(std::string_view name) {
    const art::Picture* picture = art::Get(name);
    auto it = entries_.find(name);
    if (!picture) {
        if (it != entries_.end()) entries_.erase(it);  // the name was dropped from the registry
        return {};
    }
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (e.picture != picture || e.revision != picture->revision || e.scale != scale_) {
        e.picture = picture;
        e.revision = picture->revision;
        e.scale = scale_;
        e.failed = !Upload(e, *picture, name);
    }
    if (e.failed) return {};
    return {e.texture.get(), picture, e.width, e.height, e.opaque};
}

bool PictureTextures::Upload(Entry& e, const art::Picture& picture, std::string_view name) {
    e.texture.reset();
    const size_t expected = static_cast<size_t>(std::max(picture.width, 0)) *
                            static_cast<size_t>(std::max(picture.height, 0));
    if (picture.empty() || picture.pixels.size() != expected) {
        log::Warn("picture '{}' is {} x {} with {} pixels; it is drawn as a rounded box", name,
                  picture.width, picture.height, picture.pixels.size());
        return false;
    }
    e.opaque = AllOpaque(picture.pixels);
    const int w = std::max(1, static_cast<int>(std::lround(picture.width * e.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.height * e.scale)));
    if (w >= picture.width && h >= picture.height) {
        e.width = picture.width;
        e.height = picture.height;
        e.texture = MakeTexture(renderer_, e.width, e.height, picture.pixels.data());
    } else {
        e.width = w;
        e.height = h;
        const auto small = Downscale(picture.pixels.data(), picture.width, picture.height, w, h);
        e.texture = MakeTexture(renderer_, w, h, small.data());
    }
    return e.texture != nullptr;
}

}  // namespace engine::draw
