/*
 * Keeps cells only for the rows that overlap the viewport. ReloadData turns the delegate's row
 * heights into sorted tables of tops and heights, and later searches read those tables, so a
 * changed row count, height or spacing takes effect with the next ReloadData. Movement arrives
 * through the scroll view's ValueChanged or through SetScrollPosition; both lead to
 * RefreshVisibleRows, which pools the cells that left, asks the delegate for missing ones and
 * places them. LateUpdate catches viewport resizes and runs the snap, which moves the content
 * through SetScrollPosition as well.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

void RecyclingListView::SetSceneValues(ScrollRect* scrollRect, RectTransform* content) {
    _scrollRect = scrollRect;
    _content = content;
    // The old subscription goes first, so a replaced or null scroll view no longer refreshes this
    // list.
    _scrolled.Reset();
    if (scrollRect)
        _scrolled = Subscription(scrollRect->ValueChanged, [this](glm::vec2) { RefreshVisibleRows(); });
    if (!content) return;
    // With anchors and pivot on the top edge, an anchored y of 0 puts the content's top on the
    // viewport's top and a positive y lifts it, so that y serves directly as the scroll position.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, _totalHeight});
    content->SetAnchoredPosition({0, 0});
}

void RecyclingListView::SetSnapping(bool snapping, float velocityThreshold, float seconds) {
    _snapping = snapping;
    _snapVelocityThreshold = velocityThreshold;
    _snapSeconds = seconds;
}

void RecyclingListView::OnEnable() {
    // Refreshes are skipped while the list is inactive, so scrolling done meanwhile is caught up
    // here.
    RefreshVisibleRows();
}

void RecyclingListView::OnDisable() {
    _snapRunning = false;
    _snapArmed = false;
}

// Old cells go back to their pools first, so the scroll at the end can use them again. Heights
// 100, 50 and 80 with a spacing of 10 give tops 0, 110 and 170 and a total of 250: spacing stands
// between rows, not after the last.
void RecyclingListView::ReloadData(float scrollPositionFactor) {
    ClearAll();
    const int count = _delegate ? std::max(0, _delegate->GetNumberOfCells(*this)) : 0;
    _rowTops.resize(static_cast<std::size_t>(count));
    _rowHeights.resize(static_cast<std::size_t>(count));
    float top = 0.0f;
    for (int row = 0; row < count; ++row) {
        if (row > 0) top += _spacing;
        _rowTops[static_cast<std::size_t>(row)] = top;
        // A negative height counts as 0; otherwise the tops could run backwards and break the
        // binary searches.
        const float height = std::max(0.0f, _delegate->GetCellViewSize(*this, row));
        _rowHeights[static_cast<std::size_t>(row)] = height;
        top += height;
    }
    _totalHeight = top;
    if (RectTransform* content = _content.Get()) content->SetSizeDelta({0, _totalHeight});
    // A running snap aims at a row of the old table.
    _snapRunning = false;
    SetNormalizedScrollPosition(scrollPositionFactor);
}

void RecyclingListView::RefreshActiveCells() {
    for (const ObjectRef<RecyclingListCell>& cell : _activeCells)
        if (cell) cell->RefreshCellView();
}

void RecyclingListView::ClearAll() {
    // The list is emptied before its cells are deactivated, so code that runs on deactivation
    // finds no half-recycled entries.
    std::vector<ObjectRef<RecyclingListCell>> shown = std::move(_activeCells);
    _activeCells.clear();
    for (const ObjectRef<RecyclingListCell>& cell : shown)
        if (cell) Recycle(*cell);
}

// Pools are matched by the template's address, so reuse needs the same template object each time,
// and it must outlive the cells built from it. The returned cell is in no pool and has no row
// until the delegate hands it back to RefreshVisibleRows.
RecyclingListCell& RecyclingListView::GetCellView(const ListCellTemplate& cellTemplate) {
    auto pool = std::find_if(_pools.begin(), _pools.end(),
                             [&](const Pool& p) { return p.cellTemplate == &cellTemplate; });
    if (pool == _pools.end()) pool = _pools.insert(_pools.end(), Pool{&cellTemplate, {}});
    while (!pool->cells.empty()) {
        ObjectRef<RecyclingListCell> cell = pool->cells.back();
        pool->cells.pop_back();
        // Cells destroyed while waiting are dropped.
        if (!cell) continue;
        cell->gameObject().SetActive(true);
        return *cell;
    }
    RectTransform* content = _content.Get();
    GameObject& object = gameObject().GetScene().Instantiate(cellTemplate.objectTemplate,
                                                             content ? &content->transform() : nullptr);
    auto* cell = object.GetComponent<RecyclingListCell>();
    if (!cell)
        throw std::logic_error("the list cell template \"" + cellTemplate.objectTemplate.name +
                               "\" builds no list cell");
    cell->_template = &cellTemplate;
    return *cell;
}

RecyclingListCell* RecyclingListView::GetCellViewAtRow(int row) const {
    for (const ObjectRef<RecyclingListCell>& cell : _activeCells)
        if (cell && cell->_rowIndex == row) return cell.Get();
    return nullptr;
}

int RecyclingListView::StartRowIndex() const {
    return _activeCells.empty() ? -1 : _activeCells.front()->_rowIndex;
}

int RecyclingListView::EndRowIndex() const {
    return _activeCells.empty() ? -1 : _activeCells.back()->_rowIndex;
}

int RecyclingListView::CellCount() const {
    int count = ActiveCellCount();
    for (const Pool& pool : _pools) count += static_cast<int>(pool.cells.size());
    return count;
}

float RecyclingListView::ViewportHeight() const {
    const ScrollRect* scrollRect = _scrollRect.Get();
    const RectTransform* viewport = scrollRect ? scrollRect->Viewport() : nullptr;
    return viewport ? viewport->Rect().height : 0.0f;
}

float RecyclingListView::ScrollPosition() const {
    const RectTransform* content = _content.Get();
    return content ? content->AnchoredPosition().y : 0.0f;
}

void RecyclingListView::SetScrollPosition(float position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // A flight left running would carry the content away from the new position on a later frame.
    if (ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(position, 0.0f, ScrollSize())});
    // Setting the anchored position directly raises no ValueChanged, so the rows are refreshed
    // here.
    RefreshVisibleRows();
}

float RecyclingListView::ScrollSize() const {
    return std::max(0.0f, _totalHeight - ViewportHeight());
}

// Runs opposite to the scroll view's vertical position, where 1 is the top. With a scroll size of
// 600, position 150 reads 0.25; a list that fits reads 0.
float RecyclingListView::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0.0f ? ScrollPosition() / size : 0.0f;
}

void RecyclingListView::SetNormalizedScrollPosition(float value) {
    SetScrollPosition(std::clamp(value, 0.0f, 1.0f) * ScrollSize());
}

float RecyclingListView::RowTop(int row) const {
    if (row < 0 || row >= RowCount()) return 0.0f;
    return _rowTops[static_cast<std::size_t>(row)];
}

float RecyclingListView::LinearVelocity() const {
    const ScrollRect* scrollRect = _scrollRect.Get();
    return scrollRect ? scrollRect->Velocity().y : 0.0f;
}

bool RecyclingListView::IsScrolling() const {
    const ScrollRect* scrollRect = _scrollRect.Get();
    return _snapRunning || (scrollRect && (scrollRect->Dragging() || LinearVelocity() != 0.0f));
}

void RecyclingListView::Snap() {
    if (_rowTops.empty()) return;
    const float position = ScrollPosition();
    // The first row whose top lies below the viewport's top, or the one before it when nearer.
    auto next = std::upper_bound(_rowTops.begin(), _rowTops.end(), position);
    float target = next == _rowTops.end() ? _rowTops.back() : *next;
    // With tops 0, 110 and 170, position 50 picks 0 and position 70 picks 110; an exact tie goes
    // to the later row.
    if (next != _rowTops.begin() && position - *(next - 1) < target - position) target = *(next - 1);
    if (ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->StopMovement();
    _snapFrom = position;
    // Rows near the end cannot reach the top edge: with a scroll size of 50, a target of 110
    // becomes 50.
    _snapTo = std::clamp(target, 0.0f, ScrollSize());
    _snapElapsed = 0.0f;
    _snapRunning = _snapTo != _snapFrom;
}

// Armed means that a drag or a fast flight has happened since the last automatic snap, so a list
// at rest is not snapped again every frame. Dragging is tested before a running snap so that the
// finger takes over at once.
void RecyclingListView::LateUpdate() {
    if (ViewportHeight() != _shownViewportHeight) RefreshVisibleRows();
    const ScrollRect* scrollRect = _scrollRect.Get();
    if (!_snapping || !scrollRect) return;
    if (scrollRect->Dragging()) {
        _snapRunning = false;
        _snapArmed = true;
        return;
    }
    if (_snapRunning) {
        StepSnap(Time::UnscaledDeltaTime());
        return;
    }
    if (std::abs(LinearVelocity()) >= _snapVelocityThreshold) {
        _snapArmed = true;
    } else if (_snapArmed) {
        _snapArmed = false;
        Snap();
    }
}

void RecyclingListView::StepSnap(float deltaTime) {
    _snapElapsed += deltaTime;
    // A duration of 0 or less finishes the snap in one step.
    const float t = _snapSeconds > 0.0f ? std::min(1.0f, _snapElapsed / _snapSeconds) : 1.0f;
    // Eases out: at half the time 0.75 of the way is done, so a snap from 70 to 110 stands at 100.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    SetScrollPosition(_snapFrom + (_snapTo - _snapFrom) * eased);
    _snapRunning = t < 1.0f;
}

void RecyclingListView::RefreshVisibleRows() {
    // Recorded before the early return, so LateUpdate does not call again every frame while the
    // delegate or content is unset.
    _shownViewportHeight = ViewportHeight();
    if (!_delegate || !_content || !IsActiveAndEnabled()) return;
    const float top = ScrollPosition();
    const float bottom = top + _shownViewportHeight;
    // Rows that start before the viewport's bottom and end after its top.
    const int last =
        static_cast<int>(std::lower_bound(_rowTops.begin(), _rowTops.end(), bottom) - _rowTops.begin()) - 1;
    // For tops 0, 110, 170, heights 100, 50, 80, position 105 and a viewport 100 tall, the
    // searches give last 2 and first 0; row 0 ends at 100, so first becomes 1.
    int first =
        static_cast<int>(std::upper_bound(_rowTops.begin(), _rowTops.end(), top) - _rowTops.begin()) - 1;
    // The search gives -1 without rows or above the first one. Without rows last is -1 too, so
    // nothing below indexes the tables.
    first = std::max(first, 0);
    if (first <= last &&
        _rowTops[static_cast<std::size_t>(first)] + _rowHeights[static_cast<std::size_t>(first)] <= top)
        ++first;

    std::vector<ObjectRef<RecyclingListCell>> kept;
    // Departing cells are pooled before new rows are requested, so one leaving at the top can
    // serve a row entering at the bottom in the same pass. Kept cells stay in row order, which the
    // merge below relies on.
    for (const ObjectRef<RecyclingListCell>& cell : _activeCells) {
        if (!cell) continue;
        if (cell->_rowIndex >= first && cell->_rowIndex <= last)
            kept.push_back(cell);
        else
            Recycle(*cell);
    }
    _activeCells.clear();
    std::size_t next = 0;
    for (int row = first; row <= last; ++row) {
        if (next < kept.size() && kept[next]->_rowIndex == row) {
            Place(*kept[next], row);
            _activeCells.push_back(kept[next++]);
            continue;
        }
        RecyclingListCell& cell = _delegate->GetCellView(*this, row);
        // Set after the delegate returns: while it fills a cell from GetCellView, RowIndex still
        // reads -1, so it must use the row it was passed.
        cell._rowIndex = row;
        Place(cell, row);
        _activeCells.emplace_back(&cell);
    }
}

// Leaves _activeCells alone; the callers rebuild or empty that list themselves.
void RecyclingListView::Recycle(RecyclingListCell& cell) {
    cell._rowIndex = -1;
    cell.gameObject().SetActive(false);
    auto pool = std::find_if(_pools.begin(), _pools.end(),
                             [&](const Pool& p) { return p.cellTemplate == cell._template; });
    if (pool == _pools.end()) pool = _pools.insert(_pools.end(), Pool{cell._template, {}});
    pool->cells.emplace_back(&cell);
}

void RecyclingListView::Place(RecyclingListCell& cell, int row) const {
    // A cell taken out of the layout stays where it was put.
    const LayoutElement* element = cell.GetComponent<LayoutElement>();
    if (element && element->IgnoreLayout()) return;
    RectTransform& rect = RectTransform::Ensure(cell.gameObject());
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, _rowHeights[static_cast<std::size_t>(row)]});
    // Y grows upwards, so a row 110 below the content's top gets an anchored y of -110.
    rect.SetAnchoredPosition({0, -_rowTops[static_cast<std::size_t>(row)]});
}

}  // namespace engine::ui
