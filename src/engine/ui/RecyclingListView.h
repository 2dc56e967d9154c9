#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/IRecyclingListDelegate.h"
#include "engine/ui/RecyclingListCell.h"

namespace engine::ui {

class RectTransform;
class ScrollRect;

// A vertical list of any number of rows of which only the rows on screen have cells: a cell that
// scrolls out of view waits, inactive, to be filled again for a row that scrolls in. The delegate
// gives the row count, each row's height and each row's cell. The list sits on the viewport beside
// the scroll view that moves its content (drags, flights and scrolling by code); the content is
// anchored to the viewport's top and the cells stretch across it. With snapping on, a flight that
// slows down comes to rest with a row's top on the viewport's top edge.
class RecyclingListView : public Component {
public:
    // Set with the scene, before the list wakes: the scroll view and the content it moves.
    void SetSceneValues(ScrollRect* scrollRect, RectTransform* content);
    void SetDelegate(IRecyclingListDelegate* listDelegate) { _delegate = listDelegate; }
    ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Snaps once the speed falls below the threshold (pixels a second), over the given seconds.
    void SetSnapping(bool snapping, float velocityThreshold = 200.0f, float seconds = 0.2f);

    // Asks the delegate again for every row, gives back every cell and scrolls to the normalised
    // position (0 the top, 1 the bottom).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Asks every shown cell to draw its row again.
    void RefreshActiveCells();
    // Gives back every shown cell.
    void ClearAll();
    // A cell of the template: one given back earlier, else a new one under the content.
    RecyclingListCell& GetCellView(const ListCellTemplate& cellTemplate);
    // The cell shown for the row; null when the row is off screen.
    RecyclingListCell* GetCellViewAtRow(int row) const;
    // The first and last rows with a cell; -1 when none has.
    int StartRowIndex() const;
    int EndRowIndex() const;
    int ActiveCellCount() const { return static_cast<int>(_activeCells.size()); }
    // Every cell made so far, shown or waiting.
    int CellCount() const;
    int RowCount() const { return static_cast<int>(_rowTops.size()); }

    // Pixels between the content's top and the viewport's top.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // How far the content can scroll; 0 when it fits.
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float value);
    // The row's top, in pixels below the content's top.
    float RowTop(int row) const;
    float TotalHeight() const { return _totalHeight; }

    // Pixels a second down the list (negative: up).
    float LinearVelocity() const;
    // Dragged, flying or snapping.
    bool IsScrolling() const;
    // Scrolls the row nearest the viewport's top edge up to it.
    void Snap();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Pool {
        const ListCellTemplate* cellTemplate = nullptr;
        std::vector<ObjectRef<RecyclingListCell>> cells;
    };

    float ViewportHeight() const;
    // Gives back the cells of rows now off screen and asks for the rows now on screen.
    void RefreshVisibleRows();
    void Recycle(RecyclingListCell& cell);
    void Place(RecyclingListCell& cell, int row) const;
    void StepSnap(float deltaTime);

    ObjectRef<ScrollRect> _scrollRect;
    ObjectRef<RectTransform> _content;
    IRecyclingListDelegate* _delegate = nullptr;
    float _spacing = 0.0f;
    std::vector<float> _rowTops;
    std::vector<float> _rowHeights;
    float _totalHeight = 0.0f;
    // Sorted by row.
    std::vector<ObjectRef<RecyclingListCell>> _activeCells;
    std::vector<Pool> _pools;
    Subscription _scrolled;
    float _shownViewportHeight = -1.0f;

    bool _snapping = false;
    float _snapVelocityThreshold = 200.0f;
    float _snapSeconds = 0.2f;
    bool _snapArmed = false;
    bool _snapRunning = false;
    float _snapFrom = 0.0f;
    float _snapTo = 0.0f;
    float _snapElapsed = 0.0f;
};

}  // namespace engine::ui
