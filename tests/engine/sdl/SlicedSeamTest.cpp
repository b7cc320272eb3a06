// A nine-sliced button stretched to odd sizes and drawn at output scales below 1: the seams
// between its nine pieces must not show. On a white background, an output pixel left between
// two pieces is a light line across the button.
#include "DrawFixture.h"

#include "engine/art/UiArt.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct SeamCase {
    const char* name;
    int outputWidth;  // of a 9:16 output
    Vector2 centre;   // reference pixels
    Vector2 size;
    friend void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }
};

// The mean of r + g + b over a run of output pixels, rows from the top.
class Lightness {
public:
    explicit Lightness(const Offscreen& out) : pixels_(out.Pixels()), width_(out.width()) {}

    double Row(int y, int x0, int x1) const {
        double sum = 0;
        for (int x = x0; x < x1; ++x) sum += At(x, y);
        return sum / (x1 - x0);
    }
    double Column(int x, int y0, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y) sum += At(x, y);
        return sum / (y1 - y0);
    }

private:
    int At(int x, int y) const {
        const uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
        return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
    }
    std::span<const uint32_t> pixels_;
    int width_;
};

// The lines among [first, last) of `profile` lighter than both their neighbours by more than
// shading does inside a button's fill.
template <typename Profile>
std::vector<int> LightLines(int first, int last, Profile profile) {
    constexpr double kSlack = 6;  // of 765
    std::vector<int> lines;
    for (int i = first; i < last; ++i) {
        const double here = profile(i);
        if (here > profile(i - 1) + kSlack && here > profile(i + 1) + kSlack) lines.push_back(i);
    }
    return lines;
}

class SlicedSeams : public DrawTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SlicedSeams, NoRowOrColumnOfTheFillIsLighterThanItsNeighbours) {
    const SeamCase& c = GetParam();
    art::Register("test/button", [] { return art::ui::Button(300, 140, art::ui::BlueButton()); });
    const art::PictureRef button = art::Get("test/button");
    const art::Picture& picture = *button;
    OrthoCamera(Color::white);
    UiImage(c.centre, c.size, "test/button").type = Image::Type::Sliced;
    Offscreen out(c.outputWidth, c.outputWidth * 16 / 9);
    out.Render(engine);

    // The middle piece in output pixels (rows from the top), and the seams round it two pixels
    // into the border pieces.
    const float s = static_cast<float>(out.width()) / engine.config().screenWidth;
    const float top = (engine.config().screenHeight - c.centre.y - c.size.y / 2) * s;
    const float left = (c.centre.x - c.size.x / 2) * s;
    const int x0 = static_cast<int>(std::ceil(left + picture.borderLeft * s));
    const int x1 = static_cast<int>(std::floor(left + (c.size.x - picture.borderRight) * s));
    const int y0 = static_cast<int>(std::ceil(top + picture.borderTop * s));
    const int y1 = static_cast<int>(std::floor(top + (c.size.y - picture.borderBottom) * s));
    ASSERT_LT(x0 + 2, x1) << "the case leaves the button no middle to stretch";
    ASSERT_LT(y0 + 2, y1) << "the case leaves the button no middle to stretch";

    const Lightness light(out);
    EXPECT_EQ(LightLines(y0 - 2, y1 + 2, [&](int y) { return light.Row(y, x0, x1); }),
              std::vector<int>{})
        << "rows lighter than their neighbours";
    EXPECT_EQ(LightLines(x0 - 2, x1 + 2, [&](int x) { return light.Column(x, y0, y1); }),
              std::vector<int>{})
        << "columns lighter than their neighbours";
}

// Edges on odd reference pixels and on fractions, at the default window's half scale and at
// scales that put no edge on a whole output pixel.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SlicedSeams,
    ::testing::Values(SeamCase{"Half301x125", 540, {540, 960}, {301, 125}},
                      SeamCase{"Half333x131", 540, {541, 700}, {333, 131}},
                      SeamCase{"Half377x137", 540, {540.5f, 1201}, {377, 137}},
                      SeamCase{"Half255x129", 540, {377, 1455}, {255, 129}},
                      SeamCase{"Scale0p6_399x127", 648, {540, 961}, {399, 127}},
                      SeamCase{"Scale0p375_345x133", 405, {523, 877}, {345, 133}},
                      SeamCase{"Third421x161", 360, {539, 1001}, {421, 161}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
