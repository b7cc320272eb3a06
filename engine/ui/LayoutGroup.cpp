/*
 * Measures the block that the active children form, aligns it inside the padded rect, then walks
 * from its top-left corner to the right or downwards. y grows upwards, so going down means
 * subtracting. Grid cells are resized before they are placed, because placing reads the child's
 * current rect.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// 0 start (left / top), 0.5 middle, 1 end (right / bottom) for each axis of an anchor.
Vector2 AlignmentOf(TextAnchor a) {
    const int i = static_cast<int>(a);
    // Value 5 gives 5 % 3 = 2 and 5 / 3 = 1, so (1, 0.5): right end, middle row.
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Puts a child so that its rect's top-left corner lands at `topLeft` (parent space).
void PlaceTopLeft(RectTransform& child, Vector2 topLeft) {
    const Rect r = child.rect();
    const Vector3 p = child.transform().localPosition();
    // The rect is relative to the pivot, so its left and top edges are taken off to find the
    // pivot's place. A 100 x 40 child with a centred pivot has them at -50 and 20; a corner at (0,
    // 0) puts the pivot at (50, -20).
    child.transform().setLocalPosition({topLeft.x - r.x, topLeft.y - (r.y + r.height), p.z});
}

}  // namespace

void LayoutGroup::SetLayout() {
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            if (auto* rt = child->gameObject().GetComponent<RectTransform>()) items.push_back(rt);

    const Rect area = RectTransform::Of(gameObject()).rect();
    const Rect inner{area.x + padding.left, area.y + padding.bottom,
                     area.width - padding.left - padding.right,
                     area.height - padding.top - padding.bottom};
    const Vector2 align = AlignmentOf(childAlignment);

    if (kind == Kind::Grid) {
        int cols = columns;
        // n cells have only n - 1 gaps, so one gap is added to the width before dividing: 320
        // pixels with cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
        if (cols <= 0)
            cols = std::max(1, static_cast<int>(std::floor((inner.width + spacing.x) /
                                                           (cellSize.x + spacing.x))));
        const int count = static_cast<int>(items.size());
        // With fewer children than columns, only the columns in use count for the alignment.
        const int usedCols = std::min(cols, std::max(count, 1));
        // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        const int rows = (count + cols - 1) / cols;
        const Vector2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                            rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
        const Vector2 origin{inner.x + (inner.width - block.x) * align.x,
                             inner.yMax() - (inner.height - block.y) * align.y};
        for (int i = 0; i < count; ++i) {
            RectTransform& item = *items[static_cast<size_t>(i)];
            item.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, cellSize.x);
            item.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cellSize.y);
            const int col = i % cols, row = i / cols;
            PlaceTopLeft(item, {origin.x + col * (cellSize.x + spacing.x),
                                origin.y - row * (cellSize.y + spacing.y)});
        }
        return;
    }

    const bool vertical = kind == Kind::Vertical;
    Vector2 block{0, 0};
    for (const RectTransform* item : items) {
        const Vector2 s = item->size();
        if (vertical) {
            block.x = std::max(block.x, s.x);
            block.y += s.y;
        } else {
            block.x += s.x;
            block.y = std::max(block.y, s.y);
        }
    }
    // The size is unsigned, so taking 1 from an empty list would wrap round.
    if (items.size() > 1) {
        const float gaps = static_cast<float>(items.size() - 1);
        if (vertical)
            block.y += gaps * spacing.y;
        else
            block.x += gaps * spacing.x;
    }
    const Vector2 origin{inner.x + (inner.width - block.x) * align.x,
                         inner.yMax() - (inner.height - block.y) * align.y};
    Vector2 cursor = origin;
    for (RectTransform* item : items) {
        const Vector2 s = item->size();
        if (vertical) {
            PlaceTopLeft(*item, {cursor.x + (block.x - s.x) * align.x, cursor.y});
            cursor.y -= s.y + spacing.y;
        } else {
            // A child 20 high in a row of 50, aligned to the middle, starts 15 below the top.
            PlaceTopLeft(*item, {cursor.x, cursor.y - (block.y - s.y) * align.y});
            cursor.x += s.x + spacing.x;
        }
    }
}

}  // namespace engine
