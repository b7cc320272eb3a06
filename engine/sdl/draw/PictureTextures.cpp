/*
 * Looks pictures up by art name and hands back a texture together with the sizes and borders
 * needed to draw it. A lookup stamps the entry with the current frame and goes to the registry
 * only when the registry's change count, the upload scale or a missing texture calls for it.
 * Refreshing then keeps the texture, replaces it or marks the entry failed. Uploading and dropping
 * keep one running byte total in step, and going over the limit evicts textures from earlier
 * frames. The result borrows its texture, and its blend and tint state must be set again before a
 * draw, since uses of one picture share that texture.
 */
#include "engine/sdl/draw/PictureTextures.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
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
    // The vertices already carry the tint, so a colour mod left by an earlier copy would multiply
    // it a second time.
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
    // The pitch is four bytes per pixel. SDL copies the pixels here, so the caller's buffer may go
    // away afterwards.
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4) != 0) {
        log::Error("cannot fill a {} x {} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return texture;
}

void PictureTextures::SetScale(float scale) {
    // A scale of 0.5 is kept, while 0.9995, zero, a negative value or NaN all become 1.
    scale_ = scale > 0 && scale < kFullScale ? scale : 1.0f;
}

PictureTexture PictureTextures::Get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    // Map elements stay put when the table grows, so this reference holds even if the late-paint
    // callback adds entries.
    Entry& e = it->second;
    // Stamped before refreshing, because an upload ends in Trim, which must pass over this entry.
    e.frame = frame_;
    if (e.changes != art::Changes() || e.scale != scale_ || (!e.texture && !e.failed))
        Refresh(e, name);
    if (e.failed || !e.texture) return {};
    return e.drawn;
}

void PictureTextures::Refresh(Entry& e, std::string_view name) {
    // Read before looking, so a change made meanwhile is looked at next time.
    e.changes = art::Changes();
    const art::Held held = art::Peek(name);
    if (!held.known) {
        Drop(e);
        e.failed = true;
        art::Get(name);  // says once that no such picture is registered
        return;
    }
    // This has to come before the test that keeps a texture without a held picture, or the
    // replaced picture would go on showing.
    if (held.painter != e.painter) {  // replaced: the old pixels are of another picture
        Drop(e);
        e.painter = held.painter;
        e.revision = 0;
        e.failed = false;
    }
    if (held.failed) {  // the registry has said why
        Drop(e);
        e.failed = true;
        return;
    }
    art::PictureRef picture = held.picture;
    if (!picture && e.texture) {
        // Dropped from the cache, or being painted for a new scale: the texture still shows it.
        e.scale = scale_;
        return;
    }
    if (!picture) {
        if (!e.warnedLate)
            log::Warn(
                "picture '{}' was painted while its frame was drawn: the scene did not name it "
                "when it loaded (a template's picture, or one that code switched to)",
                name);
        e.warnedLate = true;
        picture = art::Get(name);
        // Painting may itself move the change count; reading it again spares the next lookup a
        // needless refresh.
        e.changes = art::Changes();
        if (onPaintedLate) onPaintedLate(name);
        if (!picture) {
            e.failed = true;
            return;
        }
    }
    // The texture test matters after an eviction, which leaves revision and scale matching with
    // nothing uploaded.
    if (e.texture && picture->revision == e.revision && e.scale == scale_) return;
    e.scale = scale_;
    e.revision = picture->revision;
    e.failed = !Upload(e, *picture, name);
}

bool PictureTextures::Upload(Entry& e, const art::Picture& picture, std::string_view name) {
    Drop(e);
    // Negative sizes are clamped first, as they would turn into huge unsigned counts.
    const size_t expected = static_cast<size_t>(std::max(picture.width, 0)) *
                            static_cast<size_t>(std::max(picture.height, 0));
    if (picture.empty() || picture.pixels.size() != expected) {
        log::Warn("picture '{}' is {} x {} with {} pixels; it is drawn as a rounded box", name,
                  picture.width, picture.height, picture.pixels.size());
        return false;
    }
    const int canvasWidth = picture.shownWidth(), canvasHeight = picture.shownHeight();
    // The smaller size wins, so nothing is enlarged: if the scaled canvas is 100 wide, a 200-wide
    // paint shrinks to 100 and an 80-wide one stays at 80.
    const int w = std::min(picture.width, art::ScaledPixels(canvasWidth, e.scale));
    const int h = std::min(picture.height, art::ScaledPixels(canvasHeight, e.scale));
    if (w == picture.width && h == picture.height) {
        e.texture = MakeTexture(renderer_, w, h, picture.pixels.data());
    } else {
        const auto small = Downscale(picture.pixels.data(), picture.width, picture.height, w, h);
        e.texture = MakeTexture(renderer_, w, h, small.data());
    }
    if (!e.texture) return false;
    e.drawn = {e.texture.get(),
               w,
               h,
               canvasWidth,
               canvasHeight,
               picture.borderLeft,
               picture.borderBottom,
               picture.borderRight,
               picture.borderTop,
               AllOpaque(picture.pixels),
               picture.revision};
    bytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    Trim();
    return true;
}

void PictureTextures::Drop(Entry& e) {
    if (!e.texture) return;
    // Uses the size recorded at upload, so it must run before that record is cleared.
    bytes_ -= static_cast<size_t>(e.drawn.width) * static_cast<size_t>(e.drawn.height) * 4;
    e.texture.reset();
    e.drawn = {};
}

// At the default limit, twelve 540 by 960 textures (24,883,200 bytes) fit and a thirteenth starts
// eviction. When only this frame's textures remain, the total is left above the limit.
void PictureTextures::Trim() {
    while (bytes_ > limit_) {
        Entry* oldest = nullptr;
        for (auto& [name, e] : entries_)
            if (e.texture && e.frame < frame_ && (!oldest || e.frame < oldest->frame)) oldest = &e;
        if (!oldest) return;
        Drop(*oldest);
    }
}

}  // namespace engine::draw
