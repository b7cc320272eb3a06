// LayoutGroup: places the active children of its object in a column, a row or a grid, every
// frame, so entries made at run time (shop items, knife-count icons) line up by themselves.
// Columns and rows keep each child's own size; a grid gives every child the cell size. Children
// without a RectTransform are left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Component {
public:
    enum class Kind { Vertical, Horizontal, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;  // pixels
    };

    Kind kind = Kind::Vertical;
    Padding padding;
    // Pixels between children; a grid uses both axes, a column y and a row x.
    Vector2 spacing{0, 0};
    Vector2 cellSize{100, 100};  // pixels, grid only
    // Grid columns; 0 fits as many as the width allows (at least one).
    int columns = 0;
    // Where the block of children sits inside the padded rect, and where each child sits across
    // a column or row.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (it also happens in every LateUpdate).
    void SetLayout();
    void LateUpdate() override { SetLayout(); }
};

}  // namespace engine
