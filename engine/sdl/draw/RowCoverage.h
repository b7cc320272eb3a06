// RowCoverage: the output pixels that nearer opaque triangles have already taken, row by row, as
// sorted runs. Walking a sorted list near to far, each triangle is filled only where nothing
// nearer covers it, and the last one drawn over a pixel in the far-to-near order is the only one
// that fills it: the same picture as painting every triangle in full, without the overdraw.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::draw {

class RowCoverage {
public:
    // `rows` rows, none of them covered.
    void Reset(int rows) {
        if (rows_.size() < static_cast<size_t>(rows)) rows_.resize(static_cast<size_t>(rows));
        for (auto& r : rows_) r.clear();
    }

    // Calls emit(x0, x1) for each run of [x0, x1) in row y not yet covered, left to right; a
    // `claim` then covers [x0, x1) for whatever comes after. Rows outside Reset's are ignored.
    template <class Emit>
    void Uncovered(int y, int x0, int x1, bool claim, Emit&& emit) {
        if (y < 0 || static_cast<size_t>(y) >= rows_.size() || x0 >= x1) return;
        std::vector<Run>& row = rows_[static_cast<size_t>(y)];
        // The first run that ends at or after x0: everything before it lies wholly left.
        auto it = std::lower_bound(row.begin(), row.end(), x0,
                                   [](const Run& r, int x) { return r.second < x; });
        const auto first = it;
        int at = x0;
        for (; it != row.end() && it->first <= x1; ++it) {
            if (it->first > at) emit(at, it->first);
            at = std::max(at, it->second);
        }
        if (at < x1) emit(at, x1);
        if (!claim) return;
        // The runs first .. it touch or overlap [x0, x1): they become one.
        if (first == it) {
            row.insert(first, {x0, x1});
            return;
        }
        const Run merged{std::min(x0, first->first), std::max(x1, std::prev(it)->second)};
        *first = merged;
        row.erase(std::next(first), it);
    }

    // True when every pixel of [x0, x1) in row y is covered.
    bool Covered(int y, int x0, int x1) const {
        if (y < 0 || static_cast<size_t>(y) >= rows_.size()) return true;
        const std::vector<Run>& row = rows_[static_cast<size_t>(y)];
        auto it = std::lower_bound(row.begin(), row.end(), x0,
                                   [](const Run& r, int x) { return r.second <= x; });
        return it != row.end() && it->first <= x0 && it->second >= x1;
    }

private:
    using Run = std::pair<int, int>;  // columns [first, second)
    std::vector<std::vector<Run>> rows_;
};

}  // namespace engine::draw
