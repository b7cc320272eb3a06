// Direct writes into a software surface against SDL's own fills and texture blends of the same
// pixels: every level of the destination under a spread of colours and alphas must come out the
// same.
#include "engine/sdl/draw/SdlHandles.h"
#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/TintedBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace engine::draw;

namespace {

constexpr int kSide = 256;  // a row per destination level, a column per its channel mix

// Row y, column x: a destination with every channel level somewhere.
uint32_t Destination(int x, int y) {
    const auto v = static_cast<uint32_t>(y);
    const auto w = static_cast<uint32_t>(x);
    return (w * 7 + v) % 256 << 24 | v << 16 | (255 - v) << 8 | (v * 13 + w) % 256;
}

SurfacePtr Filled() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* p = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) p[y * s->pitch / 4 + x] = Destination(x, y);
    return s;
}

std::vector<uint32_t> PixelsOf(SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < kSide; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + kSide);
    }
    return out;
}

int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

const SDL_Color kColors[] = {{255, 255, 255, 255}, {0, 0, 0, 0},       {27, 58, 92, 71},
                             {250, 128, 3, 1},     {9, 200, 255, 254}, {128, 128, 128, 128}};

}  // namespace

TEST(SurfacePixels, FillsAndBlendsAsSdlDoes) {
    for (const SDL_Color c : kColors) {
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            SurfacePtr ours = Filled(), sdl = Filled();
            const SurfacePixels pixels(ours.get());
            ASSERT_FALSE(pixels.empty());
            for (int y = 0; y < kSide; ++y) {
                if (mode == SDL_BLENDMODE_NONE)
                    pixels.Fill(y, 3, kSide - 5, c);
                else
                    pixels.Blend(y, 3, kSide - 5, c);
            }
            RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
            SDL_SetRenderDrawBlendMode(renderer.get(), mode);
            SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
            const SDL_Rect r{3, 0, kSide - 8, kSide};
            SDL_RenderFillRect(renderer.get(), &r);
            SDL_RenderFlush(renderer.get());
            EXPECT_EQ(Differing(PixelsOf(ours.get()), PixelsOf(sdl.get())), 0)
                << "colour " << int(c.r) << " " << int(c.g) << " " << int(c.b) << " alpha "
                << int(c.a) << (mode == SDL_BLENDMODE_NONE ? " unblended" : " blended");
        }
    }
}

TEST(SurfacePixels, BlendsAPictureAsSdlCopiesIt) {
    // One texel a pixel: a texture as large as the surface copied 1:1, tinted and blended; the
    // untinted copy (the first colour) goes through another of SDL's blitters, rounded
    // otherwise, which BlendPicture follows. Rows of opaque texels and of clear ones, whole or
    // broken by a pixel of the other, lie above an alpha ramp.
    for (const SDL_Color tint : kColors) {
        SurfacePtr texels(
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* t = static_cast<uint32_t*>(texels->pixels);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                uint32_t alpha = static_cast<uint32_t>(x);
                if (y < 64) alpha = (y % 2 == 1 && x % 37 == 5) ? 0 : 255;
                if (y >= 64 && y < 128) alpha = (y % 2 == 1 && x % 37 == 5) ? 255 : 0;
                t[y * kSide + x] = alpha << 24 | static_cast<uint32_t>(255 - x) << 16 |
                                   static_cast<uint32_t>(x * 5 % 256) << 8 |
                                   static_cast<uint32_t>(y);
            }
        SurfacePtr ours = Filled(), sdl = Filled();
        const uint32_t mod = static_cast<uint32_t>(tint.a) << 24 |
                             static_cast<uint32_t>(tint.r) << 16 |
                             static_cast<uint32_t>(tint.g) << 8 | tint.b;
        const SurfacePixels pixels(ours.get());
        pixels.BlendPicture(t, kSide, kSide, kSide, 0, 0, {0, 0, kSide, kSide}, mod);
        RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), texels.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.get(), tint.a);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer.get());
        EXPECT_EQ(Differing(PixelsOf(ours.get()), PixelsOf(sdl.get())), 0)
            << "tint " << int(tint.r) << " " << int(tint.g) << " " << int(tint.b) << " alpha "
            << int(tint.a);
        if (mod == 0xffffffffu) continue;
        // The same tinted blend four pixels at a time; the picture starts a pixel in, so rows
        // end on a part of four that goes pixel by pixel.
        SurfacePtr rows = Filled();
        BlendTintedPicture(SurfacePixels(rows.get()), t + 1, kSide - 1, kSide, kSide, 1, 0,
                           {0, 0, kSide, kSide}, mod);
        std::vector<uint32_t> expected = PixelsOf(sdl.get());
        for (int y = 0; y < kSide; ++y)
            expected[static_cast<size_t>(y * kSide)] = Destination(0, y);
        EXPECT_EQ(Differing(PixelsOf(rows.get()), expected), 0)
            << "rows tinted " << int(tint.r) << " " << int(tint.g) << " " << int(tint.b)
            << " alpha " << int(tint.a);
    }
}

TEST(SurfacePixels, BlendsTheRectsSdlFillsOnAScaledRendererWithinItsClip) {
    // Logical units twice the output pixels, as the drawer sets a 540 × 960 output; rects on
    // and off whole pixels, thinner than a pixel, and reaching past the clip and the surface.
    const SDL_FRect rects[] = {{10, 10, 200, 120},   {33.3f, 7.9f, 101.7f, 55.2f},
                               {100, 100, 1.5f, 40}, {-40, 300, 90, 0.9f},
                               {400, 400, 300, 300}, {0.5f, 0.25f, 3.75f, 2.5f}};
    const SDL_Rect clips[] = {{0, 0, 0, 0}, {20, 30, 300, 200}};  // none, then one
    const SDL_Color c{27, 58, 92, 71};
    for (const SDL_Rect& clip : clips) {
        for (const SDL_FRect& r : rects) {
            SurfacePtr ours = Filled(), sdl = Filled();
            RendererPtr mine(SDL_CreateSoftwareRenderer(ours.get()));
            RendererPtr theirs(SDL_CreateSoftwareRenderer(sdl.get()));
            for (SDL_Renderer* renderer : {mine.get(), theirs.get()}) {
                SDL_RenderSetLogicalSize(renderer, 2 * kSide, 2 * kSide);
                if (clip.w > 0) SDL_RenderSetClipRect(renderer, &clip);
            }
            const SurfacePixels pixels(ours.get());
            const std::optional<SDL_Rect> area = pixels.DrawableArea(mine.get());
            ASSERT_TRUE(area);
            pixels.BlendRect(r, 0.5f, 0.5f, *area, c);
            SDL_SetRenderDrawBlendMode(theirs.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(theirs.get(), c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(theirs.get(), &r);
            SDL_RenderFlush(theirs.get());
            EXPECT_EQ(Differing(PixelsOf(ours.get()), PixelsOf(sdl.get())), 0)
                << "rect " << r.x << " " << r.y << " " << r.w << " " << r.h << " clip " << clip.w;
        }
    }
}

TEST(SurfacePixels, LeavesTheDrawingToSdlWhereItsPixelsWouldDiffer) {
    SurfacePtr surface = Filled();
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const SurfacePixels pixels(surface.get());
    SDL_RenderSetLogicalSize(renderer.get(), 2 * kSide, 2 * kSide);
    EXPECT_TRUE(pixels.DrawableArea(renderer.get()));
    const SDL_Rect offPixels{3, 4, 100, 100};  // half output pixels
    SDL_RenderSetClipRect(renderer.get(), &offPixels);
    EXPECT_FALSE(pixels.DrawableArea(renderer.get()));
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetLogicalSize(renderer.get(), 2 * kSide, 3 * kSide);  // bars left and right
    EXPECT_FALSE(pixels.DrawableArea(renderer.get()));
    SurfacePtr other = Filled();
    RendererPtr elsewhere(SDL_CreateSoftwareRenderer(other.get()));
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(SurfacePixels(small.get()).DrawableArea(elsewhere.get()));  // not its size
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_TRUE(SurfacePixels(rgb.get()).empty());
}
