#pragma once

namespace engine::ui {

class RecyclingListCell;
class RecyclingListView;

// What a RecyclingListView asks of the side that owns its rows.
class IRecyclingListDelegate {
public:
    virtual ~IRecyclingListDelegate() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    virtual float GetCellViewSize(RecyclingListView& list, int row) = 0;
    // A cell taken from the list (RecyclingListView::GetCellView) and filled for the row.
    virtual RecyclingListCell& GetCellView(RecyclingListView& list, int row) = 0;
};

}  // namespace engine::ui
