#include "engine/sdl/draw/ImagePainter.h"

#include <cmath>

namespace engine::draw {

ImagePainter::Source ImagePainter::SourceOf(const Image& image) {
    Source s;
    if (image.sprite.empty()) {
        s.texture = shapes_.plain();
    } else {
        const PictureTexture p = pictures_.Get(image.sprite);
        s.texture = p.texture ? p.texture : shapes_.roundedBox();
        s.picture = p.texture ? p.picture : nullptr;
    }
    if (s.texture) SDL_QueryTexture(s.texture, nullptr, nullptr, &s.width, &s.height);
    return s;
}

void ImagePainter::Draw(const Image& image, const Rect& rect, const Color& color,
                        const ScreenSpace& screen) {
    const Source source = SourceOf(image);
    if (!source.texture || rect.empty()) return;
    Rect r = rect;
    if (image.preserveAspect && image.type != Image::Type::Sliced && source.picture)
        r = FitAspect(r, static_cast<float>(source.width) / static_cast<float>(source.height));
    Modulate(source.texture, color);

    switch (image.type) {
        case Image::Type::Simple:
            Copy(source, {r, {0, 0, 1, 1}}, screen);
            return;
        case Image::Type::Sliced: {
            const art::Picture* p = source.picture;
            if (!p || (p->borderLeft | p->borderBottom | p->borderRight | p->borderTop) == 0) {
                Copy(source, {r, {0, 0, 1, 1}}, screen);
                return;
            }
            std::array<Piece, 9> pieces;
            const int n = SlicedPieces(
                r, static_cast<float>(source.width), static_cast<float>(source.height),
                {static_cast<float>(p->borderLeft), static_cast<float>(p->borderBottom),
                 static_cast<float>(p->borderRight), static_cast<float>(p->borderTop)},
                pieces);
            for (int i = 0; i < n; ++i) Copy(source, pieces[i], screen);
            return;
        }
        case Image::Type::Filled:
            if (image.fillMethod == Image::FillMethod::Radial360) {
                Pie(source, image, r, color, screen);
            } else if (auto piece =
                           BarFill(r, image.fillMethod, image.fillOrigin, image.fillAmount())) {
                Copy(source, *piece, screen);
            }
            return;
    }
}

void ImagePainter::Copy(const Source& s, const Piece& piece, const ScreenSpace& screen) {
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Picture rows run from the top.
    const int x0 = static_cast<int>(std::lround(piece.picture.x * w));
    const int x1 = static_cast<int>(std::lround(piece.picture.xMax() * w));
    const int y0 = static_cast<int>(std::lround((1 - piece.picture.yMax()) * h));
    const int y1 = static_cast<int>(std::lround((1 - piece.picture.y) * h));
    const SDL_Rect src{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    const SDL_FRect dst = screen.FRect(piece.screen);
    SDL_RenderCopyF(renderer_, s.texture, &src, &dst);
}

void ImagePainter::Pie(const Source& s, const Image& image, const Rect& r, const Color& color,
                       const ScreenSpace& screen) {
    RadialOutline(image.fillOrigin, image.fillClockwise, image.fillAmount(), outline_);
    if (outline_.size() < 2) return;
    const SDL_Color c = ToSdl(color);
    auto vertex = [&](Vector2 n) {
        return SDL_Vertex{
            screen.Point(r.x + n.x * r.width, r.y + n.y * r.height), c, {n.x, 1 - n.y}};
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex({0.5f, 0.5f}));
    for (const Vector2& p : outline_) vertices_.push_back(vertex(p));
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    ResetModulation(s.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, s.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine::draw
