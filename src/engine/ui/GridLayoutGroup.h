#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Places the active children in rows of a fixed number of cells, from the top, each row centred;
// every child takes the cell's size. Padding and the spacing between cells apply on both axes.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(false) {}

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 CellSpacing() const { return _cellSpacing; }
    void SetCellSpacing(glm::vec2 spacing) { _cellSpacing = spacing; }
    int ColumnCount() const { return _columnCount; }
    // At least one.
    void SetColumnCount(int columns) { _columnCount = columns < 1 ? 1 : columns; }

    LayoutSizes Sizes(int axis) const override;
    void ApplyLayout() override;

private:
    // The span of count cells along an axis.
    float Span(int axis, int count) const;

    glm::vec2 _cellSize{100, 100};
    glm::vec2 _cellSpacing{0, 0};
    int _columnCount = 1;
};

}  // namespace engine::ui
