// RowCoverage: the output pixels that nearer opaque triangles have already taken, a bit a pixel,
// row by row. Walking a sorted list near to far, each triangle is filled only where nothing
// nearer covers it, and the last one drawn over a pixel in the far-to-near order is the only one
// that fills it: the same picture as painting every triangle in full, without the overdraw.
// Bits rather than lists of runs: a 3D frame asks tens of thousands of spans, and a span costs
// a few word operations instead of a search and an insertion into a row's list.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine::draw {

class RowCoverage {
public:
    // `rows` rows of `columns` pixels, none of them covered.
    void Reset(int rows, int columns) {
        rows_ = std::max(rows, 0);
        columns_ = std::max(columns, 0);
        words_ = (columns_ + 63) / 64;
        bits_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(words_), 0);
    }

    // Calls emit(x0, x1) for each run of [x0, x1) in row y not yet covered, left to right; a
    // `claim` then covers [x0, x1) for whatever comes after. Pixels outside Reset's are ignored.
    template <class Emit>
    void Uncovered(int y, int x0, int x1, bool claim, Emit&& emit) {
        if (!Clamp(y, x0, x1)) return;
        uint64_t* row = Row(y);
        if (x0 >> 6 == (x1 - 1) >> 6) {
            // Within one word, as most of a 3D frame's spans are: all free, or all taken, is
            // told by one mask.
            uint64_t& word = row[x0 >> 6];
            const uint64_t mask = Mask(x0 & 63, ((x1 - 1) & 63) + 1);
            const uint64_t taken = word & mask;
            if (taken == 0) {
                emit(x0, x1);
                if (claim) word |= mask;
                return;
            }
            if (taken == mask) return;
        }
        for (int at = NextFree(row, x0, x1); at < x1;) {
            const int end = NextCovered(row, at, x1);
            emit(at, end);
            at = NextFree(row, end, x1);
        }
        if (claim) Set(row, x0, x1);
    }

    // True when no pixel of [x0, x1) in row y is covered (pixels outside Reset's count as free).
    bool Free(int y, int x0, int x1) const {
        if (!Clamp(y, x0, x1)) return true;
        return NextCovered(Row(y), x0, x1) >= x1;
    }

    // Covers [x0, x1) in row y.
    void Cover(int y, int x0, int x1) {
        if (Clamp(y, x0, x1)) Set(Row(y), x0, x1);
    }

    // True when every pixel of [x0, x1) in row y is covered (pixels outside Reset's count as
    // covered).
    bool Covered(int y, int x0, int x1) const {
        if (!Clamp(y, x0, x1)) return true;
        return NextFree(Row(y), x0, x1) >= x1;
    }

    // True when every pixel of rows [y0, y1) × columns [x0, x1) is covered, the same way;
    // stops at the first row that has a pixel free.
    bool Covered(int y0, int y1, int x0, int x1) const {
        for (int y = std::max(y0, 0); y < std::min(y1, rows_); ++y)
            if (!Covered(y, x0, x1)) return false;
        return true;
    }

private:
    // Narrows [x0, x1) to the columns kept; false when nothing of it is left.
    bool Clamp(int y, int& x0, int& x1) const {
        if (y < 0 || y >= rows_) return false;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, columns_);
        return x0 < x1;
    }
    uint64_t* Row(int y) { return bits_.data() + static_cast<size_t>(y) * words_; }
    const uint64_t* Row(int y) const { return bits_.data() + static_cast<size_t>(y) * words_; }

    // The first column in [x, limit) whose bit is `covered` (as all ones or all zeros), or
    // limit.
    static int Next(const uint64_t* row, int x, int limit, uint64_t covered) {
        while (x < limit) {
            const uint64_t word = (row[x >> 6] ^ ~covered) >> (x & 63);
            if (word != 0) return std::min(limit, x + std::countr_zero(word));
            x = (x | 63) + 1;
        }
        return limit;
    }
    static int NextFree(const uint64_t* row, int x, int limit) { return Next(row, x, limit, 0); }
    static int NextCovered(const uint64_t* row, int x, int limit) {
        return Next(row, x, limit, ~uint64_t{0});
    }
    // Bits [from, to) of a word, 0 ≤ from < to ≤ 64.
    static uint64_t Mask(int from, int to) {
        const uint64_t high = to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1;
        return high & ~((uint64_t{1} << from) - 1);
    }
    static void Set(uint64_t* row, int x0, int x1) {
        for (int w = x0 >> 6; w <= (x1 - 1) >> 6; ++w)
            row[w] |= Mask(std::max(x0 - w * 64, 0), std::min(x1 - w * 64, 64));
    }

    int rows_ = 0, columns_ = 0, words_ = 0;
    std::vector<uint64_t> bits_;  // rows_ × words_, bit x % 64 of word x / 64: column x covered
};

}  // namespace engine::draw
