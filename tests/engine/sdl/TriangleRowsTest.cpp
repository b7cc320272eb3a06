// The pixels the mesh painter fills for a plain triangle against the pixels SDL's software
// renderer fills for it, drawn side by side at the default window's scale: slivers, triangles
// between pixel centres, shared edges, corners far off the output, both windings.
#include "engine/sdl/draw/RowCoverage.h"
#include "engine/sdl/draw/SdlHandles.h"
#include "engine/sdl/draw/TriangleRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using namespace engine::draw;

namespace {

constexpr int kWidth = 270, kHeight = 480;  // output pixels
constexpr float kScale = 0.5f;              // output pixels per logical unit, as at 540 × 960

// Triangles drawn on a black software surface, SDL's way or as our rows, with the renderer
// set up as the drawer sets it: a logical size twice the output.
class Canvas {
public:
    Canvas()
        : surface_(
              SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
        SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(kWidth / kScale),
                                 static_cast<int>(kHeight / kScale));
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }
    void Geometry(const std::array<SDL_FPoint, 3>& t) {
        std::array<SDL_Vertex, 3> v;
        for (int i = 0; i < 3; ++i) v[i] = {t[i], {255, 255, 255, 255}, {0, 0}};
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_.get(), nullptr, v.data(), 3, nullptr, 0);
    }
    void Rows(const std::vector<PixelSpan>& spans) {
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_.get(), 255, 255, 255, 255);
        for (const PixelSpan& s : spans) {
            // Past the pixel's edge by an eighth, as the painter places them.
            const SDL_FRect r{(static_cast<float>(s.x0) + 0.125f) / kScale,
                              (static_cast<float>(s.y) + 0.125f) / kScale,
                              (static_cast<float>(s.x1 - s.x0) + 0.125f) / kScale, 1.125f / kScale};
            SDL_RenderFillRectF(renderer_.get(), &r);
        }
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderFlush(renderer_.get());
        const auto* p = static_cast<const uint32_t*>(surface_->pixels);
        return {p, p + kWidth * kHeight};
    }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

std::vector<PixelSpan> RowsOf(const std::array<SDL_FPoint, 3>& t) {
    std::vector<PixelSpan> spans;
    TriangleRows(t[0], t[1], t[2], kScale, kScale, {0, 0, kWidth, kHeight}).AppendTo(spans);
    return spans;
}

void ExpectSamePixels(Canvas& canvas, const std::array<SDL_FPoint, 3>& t) {
    canvas.Clear();
    canvas.Geometry(t);
    const std::vector<uint32_t> sdl = canvas.Pixels();
    canvas.Clear();
    canvas.Rows(RowsOf(t));
    const std::vector<uint32_t> rows = canvas.Pixels();
    int differ = 0;
    for (size_t i = 0; i < sdl.size(); ++i) differ += sdl[i] != rows[i];
    EXPECT_EQ(differ, 0) << "triangle (" << t[0].x << ", " << t[0].y << ") (" << t[1].x << ", "
                         << t[1].y << ") (" << t[2].x << ", " << t[2].y << ")";
}

}  // namespace

TEST(TriangleRows, FillTheVeryPixelsSdlFillsForATriangle) {
    Canvas canvas;
    const std::array<SDL_FPoint, 3> cases[] = {
        {{{100, 100}, {400, 130}, {220, 700}}},  // a plain one
        {{{100, 100}, {220, 700}, {400, 130}}},  // the other winding
        {{{0, 0}, {539, 0}, {0, 959}}},          // the screen's corner, level and upright edges
        {{{10, 10}, {500, 12}, {11, 13}}},       // a sliver
        {{{-3000, -500}, {4000, 200}, {300, 9000}}},  // corners far off the output
        {{{-5, 300}, {-1, 100}, {7, 500}}},           // across the left edge, truncated to 0
        {{{200.5f, 200.5f}, {201.4f, 200.6f}, {200.9f, 201.3f}}},  // between pixel centres
        {{{300, 300}, {303, 300}, {301.5f, 304}}},                 // a pixel or two
    };
    for (const auto& t : cases) ExpectSamePixels(canvas, t);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-100, 640), y(-100, 1060), near(-6, 6);
    for (int i = 0; i < 200; ++i) {
        const SDL_FPoint a{x(random), y(random)};
        // Half of them small, down to less than a pixel.
        const bool small = i % 2 == 0;
        const SDL_FPoint b = small ? SDL_FPoint{a.x + near(random), a.y + near(random)}
                                   : SDL_FPoint{x(random), y(random)};
        const SDL_FPoint c = small ? SDL_FPoint{a.x + near(random), a.y + near(random)}
                                   : SDL_FPoint{x(random), y(random)};
        ExpectSamePixels(canvas, {a, b, c});
    }
}

TEST(TriangleRows, ATriangleBetweenPixelCentresGivesNoRows) {
    // Inside one output pixel (logical 200..202 is output pixel 100), and a sliver along a row
    // of pixel edges.
    EXPECT_TRUE(RowsOf({{{200.1f, 200.1f}, {201.9f, 200.3f}, {200.7f, 201.8f}}}).empty());
    EXPECT_TRUE(RowsOf({{{100, 300}, {400, 300}, {250, 301}}}).empty());
    EXPECT_FALSE(RowsOf({{{100, 300}, {400, 300}, {250, 304}}}).empty());
}

TEST(TriangleRows, TwoTrianglesSharingAnEdgeFillEachPixelOnce) {
    // A quad split along its diagonal: the top-left rule gives every pixel to one of them.
    std::vector<PixelSpan> spans = RowsOf({{{51, 33}, {397, 81}, {130, 611}}});
    const std::vector<PixelSpan> other = RowsOf({{{397, 81}, {420, 640}, {130, 611}}});
    spans.insert(spans.end(), other.begin(), other.end());
    RowCoverage coverage;
    coverage.Reset(kHeight, kWidth);
    int twice = 0;
    for (const PixelSpan& s : spans) {
        int fresh = 0;
        coverage.Uncovered(s.y, s.x0, s.x1, true, [&](int x0, int x1) { fresh += x1 - x0; });
        twice += (s.x1 - s.x0) - fresh;
    }
    EXPECT_EQ(twice, 0);
}

TEST(RowCoverage, GivesBackOnlyWhatIsNotYetCovered) {
    RowCoverage coverage;
    coverage.Reset(2, 300);
    auto uncovered = [&](int x0, int x1, bool claim, int y = 0) {
        std::vector<std::pair<int, int>> runs;
        coverage.Uncovered(y, x0, x1, claim, [&](int a, int b) { runs.push_back({a, b}); });
        return runs;
    };
    using Runs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(uncovered(10, 20, true), (Runs{{10, 20}}));
    EXPECT_EQ(uncovered(30, 40, true), (Runs{{30, 40}}));
    EXPECT_EQ(uncovered(0, 50, false), (Runs{{0, 10}, {20, 30}, {40, 50}}));
    EXPECT_EQ(uncovered(15, 35, false), (Runs{{20, 30}}));
    EXPECT_EQ(uncovered(20, 30, true), (Runs{{20, 30}}));  // joins the two runs
    EXPECT_TRUE(coverage.Covered(0, 10, 40));
    EXPECT_FALSE(coverage.Covered(0, 9, 40));
    EXPECT_FALSE(coverage.Covered(1, 10, 40));  // another row
    EXPECT_EQ(uncovered(5, 45, false), (Runs{{5, 10}, {40, 45}}));

    // Runs across the 64-pixel words the row is kept in, and past the row's end.
    EXPECT_EQ(uncovered(60, 200, true, 1), (Runs{{60, 200}}));
    EXPECT_EQ(uncovered(0, 300, false, 1), (Runs{{0, 60}, {200, 300}}));
    EXPECT_EQ(uncovered(63, 65, true, 1), (Runs{}));
    EXPECT_EQ(uncovered(250, 400, true, 1), (Runs{{250, 300}}));
    EXPECT_EQ(uncovered(-10, 300, false, 1), (Runs{{0, 60}, {200, 250}}));
    EXPECT_TRUE(coverage.Covered(1, 60, 200));
    EXPECT_TRUE(coverage.Covered(1, 250, 400));
    EXPECT_FALSE(coverage.Covered(1, 59, 128));

    // A box of rows is covered only when every row of it is.
    EXPECT_TRUE(coverage.Covered(0, 1, 10, 40));
    EXPECT_FALSE(coverage.Covered(0, 2, 10, 40));
    EXPECT_FALSE(coverage.Covered(0, 2, 128, 200));
    EXPECT_TRUE(coverage.Covered(1, 2, 64, 128));  // one whole word
    EXPECT_TRUE(coverage.Covered(1, 1, 0, 300));   // no rows
}
