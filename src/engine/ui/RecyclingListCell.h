#pragma once

#include "engine/Component.h"
#include "engine/Resources.h"

namespace engine::ui {

// How a list builds one kind of cell, and how tall such a cell stands.
struct ListCellTemplate {
    ObjectTemplate objectTemplate;
    float height = 100.0f;
};

// A cell of a RecyclingListView: built from a template and reused for other rows as the list
// scrolls, so it must draw everything from the row it is given.
class RecyclingListCell : public Component {
public:
    // The row shown; -1 while the cell waits to be reused.
    int RowIndex() const { return _rowIndex; }
    const ListCellTemplate* Template() const { return _template; }
    // Draws the cell again for its row; the list asks every shown cell on RefreshActiveCells.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingListView;

    int _rowIndex = -1;
    const ListCellTemplate* _template = nullptr;
};

}  // namespace engine::ui
