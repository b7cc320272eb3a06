// ImageGeometry: where the parts of a UI image go — the aspect-kept rect, a bar fill's part,
// the nine pieces of a sliced picture and the outline of a radial fill. All in screen space
// (y up) with picture coordinates normalised the same way (0, 0 bottom-left .. 1, 1 top-right).
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <array>
#include <optional>
#include <vector>

namespace engine::draw {

// A part of the screen and the part of the picture shown on it.
struct Piece {
    Rect screen;
    Rect picture;  // normalised, y up
};

struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;  // picture pixels
};

// The largest rect of `aspect` (width / height, > 0) centred in `r`.
Rect FitAspect(const Rect& r, float aspect);

// The filled part of a Horizontal or Vertical fill; none when nothing shows.
std::optional<Piece> BarFill(const Rect& r, Image::FillMethod method, int origin, float amount);

// The pieces of a nine-slice: the corners keep their picture size (in screen pixels), the edges
// stretch one way and the middle both; borders that do not fit the rect shrink together.
// Returns how many pieces of `out` are used (empty pieces are left out).
int SlicedPieces(const Rect& r, float pictureWidth, float pictureHeight, const Borders& borders,
                 std::array<Piece, 9>& out);

// The boundary of a Radial360 fill in the unit square, from the start edge round to the end:
// the pie is the fan from (0.5, 0.5) over these points. Empty when the amount is 0.
void RadialOutline(int origin, bool clockwise, float amount, std::vector<Vector2>& out);

}  // namespace engine::draw
