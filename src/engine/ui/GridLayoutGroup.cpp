/*
 * Computes a grid's size from its child count and places the children row by row. Sizes and
 * ApplyLayout use the same child list and the same Span arithmetic, so the reported size matches
 * the placed cells.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float GridLayoutGroup::Span(int axis, int count) const {
    return count <= 0 ? 0.0f : count * _cellSize[axis] + (count - 1) * _cellSpacing[axis];
}

LayoutSizes GridLayoutGroup::Sizes(int axis) const {
    const int count = static_cast<int>(Children().size());
    const int columns = std::min(count, _columnCount);
    // Rounds up, so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    // The column count is at least 1, so the division is defined.
    const int rows = (count + _columnCount - 1) / _columnCount;
    const float size = Span(axis, axis == 0 ? columns : rows) + PaddingOn(axis);
    return {size, size, 0};
}

void GridLayoutGroup::ApplyLayout() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*> children = Children();
    const float width = self->Size().x;
    const Padding padding = GetPadding();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / _columnCount;
        // The last row may be short; its own cell count centres it: one 100-wide cell in an
        // unpadded 400 width starts at 150.
        const int inRow = std::min(_columnCount, count - row * _columnCount);
        // From the top-left corner, rightwards and downwards.
        const float rowStart = padding.left + (width - PaddingOn(0) - Span(0, inRow)) * 0.5f;
        const float left = rowStart + (i % _columnCount) * (_cellSize.x + _cellSpacing.x);
        const float top = padding.top + row * (_cellSize.y + _cellSpacing.y);
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(_cellSize);
        // The pivot is what gets positioned, and y grows upwards, hence the negated top: top 0,
        // height 100 and pivot 0.5 give y = -50.
        child.SetAnchoredPosition(
            {left + _cellSize.x * child.Pivot().x, -top - _cellSize.y * (1.0f - child.Pivot().y)});
    }
}

}  // namespace engine::ui
