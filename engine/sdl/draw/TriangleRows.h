// TriangleRows: the output pixels SDL 2's software renderer fills for a plain triangle, row by
// row. That renderer tests every pixel of a triangle's bounding box, so a large or slanted
// triangle costs far more than the pixels it fills; filling the same pixels as rects costs only
// those pixels. The rule is SDL's own (corners truncated to whole output pixels, pixel centres
// tested, the top-left rule on shared edges), so the pixels are the same.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::draw {

// Columns [x0, x1) of output row y.
struct PixelSpan {
    int y, x0, x1;
};

// The pixels of one triangle, row by row, top row first. Its box is known before its edges are
// set up (six divisions), so a triangle whose box is hidden costs no more than its corners.
class TriangleRows {
public:
    // The triangle a, b, c (SDL's logical coordinates, `sx` and `sy` output pixels per unit)
    // inside `bounds` (output pixels). It has no rows when it covers no pixel centre there.
    TriangleRows(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float sx, float sy,
                 const SDL_Rect& bounds);

    // The box its rows lie in, within the bounds: rows [top, bottom), columns [left, right).
    // Empty (top ≥ bottom) when the triangle is degenerate or outside the bounds.
    int top() const { return static_cast<int>(y_); }
    int bottom() const { return static_cast<int>(bottom_); }
    int left() const { return static_cast<int>(left_); }
    int right() const { return static_cast<int>(right_); }

    // The rows that have pixels appended to `spans`, in one tight loop (acting on each row as
    // it comes leaves too few registers for the three edges' steps). Once only: the rows are
    // walked through.
    void AppendTo(std::vector<PixelSpan>& spans) {
        if (y_ < bottom_) SetUpEdges();
        for (; y_ < bottom_; ++y_) {
            int64_t lo = left_, hi = right_ - 1;  // columns, both ends in
            for (EdgeBound& e : edges_) {
                e.Clip(lo, hi);
                e.NextRow();
            }
            if (lo <= hi)
                spans.push_back(
                    {static_cast<int>(y_), static_cast<int>(lo), static_cast<int>(hi + 1)});
        }
    }

    // SDL's fixed point for triangle corners: output pixels times two (one bit of fraction,
    // used only for pixel centres).
    struct Fixed {
        int64_t x, y;
    };

private:
    // One edge as a bound on the columns k of a row: the pixel is inside when c + s·k >= 0,
    // with s = 2·slope. Walking down the rows c grows by a constant, so floor(c / |s|), the
    // bound, is stepped row by row without dividing.
    class EdgeBound {
    public:
        EdgeBound() = default;
        EdgeBound(const Fixed& from, const Fixed& to, int64_t sign, int64_t bias, int64_t firstRow);
        // Narrows [lo, hi] to this edge's side in the current row.
        void Clip(int64_t& lo, int64_t& hi) const {
            if (slope_ > 0)
                lo = std::max(lo, -q_);  // k >= ceil(−c / s)
            else if (slope_ < 0)
                hi = std::min(hi, q_);  // k <= floor(c / −s)
            else if (c_ < 0)
                hi = lo - 1;
        }
        void NextRow() {
            if (slope_ == 0) {
                c_ += step_;
                return;
            }
            // Without a branch: whether the remainder carries is as good as random from row
            // to row.
            q_ += dq_;
            r_ += dr_;
            const int64_t carry = r_ >= divisor_ ? 1 : 0;
            r_ -= carry * divisor_;
            q_ += carry;
        }

    private:
        int64_t slope_ = 0;
        int64_t c_ = 0, step_ = 0;                               // a level edge: the test itself
        int64_t divisor_ = 1, q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;  // else floor(c / |s|), its step
    };

    void SetUpEdges();

    Fixed corners_[3] = {};
    int64_t sign_ = 1;  // 1 when the corners go clockwise on the output, else −1
    EdgeBound edges_[3];
    int64_t y_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
};

}  // namespace engine::draw
