/*
 * Feeds the ranking rows to a recycling list and pins a clone of the player's row to the top or
 * bottom edge while the real row is scrolled past it. Initialize stores the rows, adds empty slots
 * for the zone rows and reloads the list, which asks back through GetNumberOfCells and
 * GetCellView. Update compares the player's cell with the edge positions measured by
 * InitPlayerCellClone, so that has to run before pinning can work. Enable(false) takes the visible
 * cells out of the layout so that they can be moved freely, and Enable(true) gives them back.
 */
#include "leaderboards/LeaderboardScrollWrapper.h"

#include <cmath>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardZoneCellElement.h"
#include "services/OstGm.h"

void LeaderboardScrollWrapper::SetSceneValues(const SceneValues& values) {
    _listView = values.listView;
    _scrollRect = values.scrollRect;
    _linearVelocityThresholdForClickEvent = values.linearVelocityThresholdForClickEvent;
    _rankZoneCellViewPrefab = values.rankZoneCellViewPrefab;
    _cellPrefab = values.cellPrefab;
    _rectTransform = values.rectTransform ? values.rectTransform : GetComponent<engine::ui::RectTransform>();
    _defaultMaskSprite = values.defaultMaskSprite;
    _snapMaskSprite = values.snapMaskSprite;
    _snapMaskSpriteReverse = values.snapMaskSpriteReverse;
    _maskImage = values.maskImage;
    _playerCellClone = values.playerCellClone;
    // From here on the list gets its row count, heights and cells from this object.
    if (engine::ui::RecyclingListView* list = _listView.Get()) list->SetDelegate(this);
}

void LeaderboardScrollWrapper::Initialize(const engine::ui::ListCellTemplate& cellPrefab, Rows& data,
                                          int playerIndex, bool isLeaguePanel, int promotionRank,
                                          int relegationRank, bool snappingEnable, bool animateInternal,
                                          bool useNewList) {
    _cellPrefab = &cellPrefab;
    _promotionRank = promotionRank;
    _relegationRank = relegationRank;
    _isLeaguePanel = isLeaguePanel;
    // With useNewList the zone slots go into the wrapper's own copy and the caller's rows stay as
    // they were. Otherwise they are inserted into the caller's vector, which is copied afterwards.
    Rows& rows = useNewList ? _data : data;
    if (useNewList) _data = data;
    if (isLeaguePanel) {
        // -1 means no zone. With 10 rows and a promotion rank of 3, the empty slot takes index 3:
        // a player at index 3 moves to 4, one at index 2 stays.
        if (promotionRank != -1 && promotionRank < static_cast<int>(rows.size())) {
            rows.insert(rows.begin() + promotionRank, nullptr);
            if (playerIndex >= promotionRank) ++playerIndex;
        }
        // Counted with the promotion slot in.
        if (relegationRank != -1 && relegationRank < static_cast<int>(rows.size())) {
            // Continuing with 11 rows and a relegation rank of 8, a player who began at index 7
            // was moved to 8 by the first slot and now goes to 9.
            rows.insert(rows.begin() + relegationRank, nullptr);
            if (playerIndex >= relegationRank) ++playerIndex;
        }
    }
    if (!useNewList) _data = data;
    _playerIndex = playerIndex;
    SetSnappingEnabled(snappingEnable);
    _animateInternal = animateInternal;
    const float count = static_cast<float>(_data.size());
    // There is one gap fewer than there are rows: 10 rows of height 100 with spacing 10 make 1090.
    // It has to be set before the reload, which divides by it.
    _totalHeight = Spacing() * (count - 1.0f) + GetCellViewSize() * count;
    ReloadAt(_playerIndex);
    // Update leaves the clone alone until this has run down.
    _handleCloneDelay = kHandleCloneDelaySeconds;
}

void LeaderboardScrollWrapper::InitPlayerCellClone() {
    if (_data.empty()) return;
    std::shared_ptr<LeaderboardEntryModel> entry;
    // Zone slots are null and skipped. If no row is the player's, entry stays null and is still
    // handed to the clone.
    for (const auto& row : _data)
        if (row && row->PlayerId == OstGm::PlayerId()) entry = row;
    engine::ui::RectTransform* wrapperRect = _rectTransform.Get();
    // A clone set with the scene or made by an earlier call is used again, so at most one is
    // created here.
    if (!_playerCellClone && _cellPrefab && wrapperRect) {
        // Placed beside the wrapper under the same parent, not among the list's recycled cells.
        engine::GameObject& copy =
            gameObject().GetScene().Instantiate(_cellPrefab->objectTemplate, transform().Parent());
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(copy);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({wrapperRect->Rect().width, GetCellViewSize()});
        _playerCellClone = copy.GetComponent<LeaderboardCellElementBase>();
    }
    LeaderboardCellElementBase* clone = _playerCellClone.Get();
    if (!clone) return;
    if (wrapperRect) {
        // Corners: bottom-left, bottom-right, top-right, top-left.
        const auto corners = wrapperRect->WorldCorners();
        const auto copyCorners = engine::ui::RectTransform::Ensure(clone->gameObject()).WorldCorners();
        // The clone's centre has to stay half its height inside the list. For a list from y 100 to
        // 900 and a clone 80 high, the top position is 860 and the bottom one 140.
        const float half = (copyCorners[2].y - copyCorners[0].y) * 0.5f;
        const float x = (corners[0].x + corners[1].x) * 0.5f;
        _topCellPosition = {x, corners[2].y - half, corners[0].z};
        _bottomCellPosition = {x, corners[0].y + half, corners[0].z};
    }
    if (auto* row = dynamic_cast<LeaderboardPlayerCellElement*>(clone))
        row->SetData(*this, entry, _playerIndex);
    // Hidden until Update finds the real row beyond an edge.
    ShowClone(false);
}

void LeaderboardScrollWrapper::FocusPlayerAfterInitialized() {
    if (_data.empty()) return;
    if (_listViewCellsLoaded) {
        ReloadAt(_playerIndex);
        return;
    }
    // The first focus waits one fixed step before reloading; once the flag is set, later calls
    // reload at once.
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        _listViewCellsLoaded = true;
        ReloadAt(_playerIndex);
    });
}

// The rows are taken as they are, so zone slots must already be in them. The total height is not
// worked out again, so the row count has to match the one Initialize saw.
void LeaderboardScrollWrapper::SetDataAfterAnimation(const Rows& data, int index) {
    _data = data;
    _playerIndex = index;
    ReloadAt(index);
}

void LeaderboardScrollWrapper::ReloadData(int index) {
    ReloadAt(index);
}

void LeaderboardScrollWrapper::ReloadAt(int index) {
    if (engine::ui::RecyclingListView* list = _listView.Get()) list->ReloadData(IndexToPercentage(index));
}

void LeaderboardScrollWrapper::ClearAll() {
    if (engine::ui::RecyclingListView* list = _listView.Get()) list->ClearAll();
}

// Giving the cells back happens at once, while freezing them waits one fixed step.
void LeaderboardScrollWrapper::Enable(bool enable) {
    if (enable) {
        ApplyFreeze(true);
        return;
    }
    CoroutineController::DoAfterFixedUpdate(*this, [this] { ApplyFreeze(false); });
}

void LeaderboardScrollWrapper::ApplyFreeze(bool enable) {
    engine::ui::RecyclingListView* list = _listView.Get();
    if (enable) {
        // A remembered cell may have been destroyed since the freeze, so each reference is tested
        // first.
        for (const auto& cell : _cellsIgnoringLayout)
            if (engine::ui::LayoutElement* element =
                    cell ? cell->GetComponent<engine::ui::LayoutElement>() : nullptr)
                element->SetIgnoreLayout(false);
        _cellsIgnoringLayout.clear();
    } else if (list) {
        // A negative start index ends the loop before any cell is asked for.
        for (int row = list->StartRowIndex(); row >= 0 && row <= list->EndRowIndex(); ++row) {
            engine::ui::RecyclingListCell* cell = list->GetCellViewAtRow(row);
            if (!cell) continue;
            const glm::vec3 position = cell->transform().Position();
            // Remembered so that the release touches the cells frozen here, even if the list's
            // visible range has changed by then.
            _cellsIgnoringLayout.emplace_back(cell);
            engine::ui::RectTransform::Ensure(cell->gameObject());
            auto* element = cell->GetComponent<engine::ui::LayoutElement>();
            if (!element) element = &cell->gameObject().AddComponent<engine::ui::LayoutElement>();
            element->SetIgnoreLayout(true);
            // Written back so that leaving the layout does not shift the cell from where the
            // player saw it.
            cell->transform().SetPosition(position);
        }
    }
    if (engine::ui::ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->SetEnabled(enable);
    if (list) list->SetEnabled(enable);
    // Snapping follows one fixed step later, so listeners of Enabled hear of the change before it
    // takes effect.
    CoroutineController::DoAfterFixedUpdate(*this, [this, enable] { SetSnappingEnabled(enable); });
    Enabled.Raise(enable);
}

// Gives the scroll position from 0 at the top to 1 at the bottom. Rows near either end go straight
// to that end.
float LeaderboardScrollWrapper::IndexToPercentage(int index) const {
    const int count = static_cast<int>(_data.size());
    if (index < kEdgeRows) return 0.0f;
    if (index > count - kEdgeRows) return 1.0f;
    const float height = GetCellViewSize();
    // The distance to the row's lower edge as a share of the whole: with 20 rows of height 100 and
    // spacing 10, index 9 gives (1000 + 90) / 2190, about 0.5.
    return (height * static_cast<float>(index + 1) + Spacing() * static_cast<float>(index)) / _totalHeight;
}

float LeaderboardScrollWrapper::GetCellViewSize() const {
    return _cellPrefab ? _cellPrefab->height : 0.0f;
}

float LeaderboardScrollWrapper::Spacing() const {
    const engine::ui::RecyclingListView* list = _listView.Get();
    return list ? list->Spacing() : 0.0f;
}

void LeaderboardScrollWrapper::Snap() {
    if (engine::ui::RecyclingListView* list = _listView.Get()) list->Snap();
}

// A drag that begins on a cell is passed on, so the list still scrolls under the finger.
void LeaderboardScrollWrapper::OnCellViewBeginDrag(engine::ui::PointerEventData& eventData) {
    ForwardToScrollView<engine::ui::IBeginDragHandler>(&engine::ui::IBeginDragHandler::OnBeginDrag,
                                                       eventData);
}

void LeaderboardScrollWrapper::OnCellViewDrag(engine::ui::PointerEventData& eventData) {
    ForwardToScrollView<engine::ui::IDragHandler>(&engine::ui::IDragHandler::OnDrag, eventData);
}

void LeaderboardScrollWrapper::OnCellViewEndDrag(engine::ui::PointerEventData& eventData) {
    ForwardToScrollView<engine::ui::IEndDragHandler>(&engine::ui::IEndDragHandler::OnEndDrag, eventData);
}

// One body serves all three drag stages: Handler picks the interface to look for and handle the
// method to call on it.
template <typename Handler>
void LeaderboardScrollWrapper::ForwardToScrollView(void (Handler::*handle)(engine::ui::PointerEventData&),
                                                   engine::ui::PointerEventData& eventData) {
    // Every handler there: the scroll view, and whatever passes a sideways drag on to the carousel.
    engine::ui::ScrollRect* scrollRect = _scrollRect.Get();
    engine::ui::EventSystem::Execute<Handler>(scrollRect ? &scrollRect->gameObject() : nullptr,
                                              [&](Handler& handler) { (handler.*handle)(eventData); });
}

int LeaderboardScrollWrapper::GetNumberOfCells(engine::ui::RecyclingListView&) {
    // Zone slots count as rows.
    return static_cast<int>(_data.size());
}

float LeaderboardScrollWrapper::GetCellViewSize(engine::ui::RecyclingListView&, int) {
    // Zone rows get the same height as player rows, which the total height relies on.
    return GetCellViewSize();
}

engine::ui::RecyclingListCell& LeaderboardScrollWrapper::GetCellView(engine::ui::RecyclingListView& list,
                                                                     int row) {
    // Zone rows are told apart by index, so their null entries are not read. The flag passed on is
    // true for promotion and false for relegation.
    if (_isLeaguePanel && _rankZoneCellViewPrefab && (row == _promotionRank || row == _relegationRank)) {
        engine::ui::RecyclingListCell& cell = list.GetCellView(*_rankZoneCellViewPrefab);
        if (auto* zone = dynamic_cast<LeaderboardZoneCellElement*>(&cell))
            zone->SetData(row == _promotionRank);
        return cell;
    }
    engine::ui::RecyclingListCell& cell = list.GetCellView(*_cellPrefab);
    if (auto* entry = dynamic_cast<LeaderboardPlayerCellElement*>(&cell))
        entry->SetData(*this, _data[static_cast<std::size_t>(row)], row);
    return cell;
}

void LeaderboardScrollWrapper::SetSnappingEnabled(bool enabled) {
    _snappingEnabled = enabled;
    // Turning snapping off hides the clone here, because Update no longer runs far enough to do
    // it.
    if (!enabled && _playerCellClone) ShowClone(false);
}

LeaderboardPlayerCellElement* LeaderboardScrollWrapper::PlayerCellView() const {
    auto* cell = GetCellAtIndex<LeaderboardPlayerCellElement>(_playerIndex);
    // The cell's own flag is checked too, so an index that no longer fits gives null and not
    // another player's row.
    return cell && cell->IsPlayer() ? cell : nullptr;
}

bool LeaderboardScrollWrapper::IsScrolling() const {
    const engine::ui::RecyclingListView* list = _listView.Get();
    // A list drifting at or below the threshold, in either direction, counts as still.
    return list && list->IsScrolling() &&
           std::abs(list->LinearVelocity()) > _linearVelocityThresholdForClickEvent;
}

void LeaderboardScrollWrapper::OnEnable() {
    // Without rows there is nothing to focus, so enabling before Initialize does nothing.
    if (!_data.empty() && _animateInternal) FocusPlayerAfterInitialized();
}

void LeaderboardScrollWrapper::Update() {
    if (!_snappingEnabled) return;
    if (_handleCloneDelay > 0.0f) {
        _handleCloneDelay -= engine::Time::DeltaTime();
        return;
    }
    // The x is taken anew each frame so that the clone follows the wrapper sideways; the y values
    // stay as InitPlayerCellClone measured them.
    const float x = transform().Position().x;
    _topCellPosition.x = x;
    _bottomCellPosition.x = x;
    LeaderboardPlayerCellElement* row = PlayerCellView();
    LeaderboardCellElementBase* clone = _playerCellClone.Get();
    // When the player's row has no cell at the moment, the clone keeps its last state, so it stays
    // pinned while the row is far away.
    if (!row || !clone) return;
    const float y = Centre(*row->RectTransform()).y;
    // With the top position at 860, a row centred at 861 is pinned and one at 860 is not, so the
    // clone appears just as the row starts to leave the list.
    if (y > _topCellPosition.y) {
        clone->transform().SetPosition(_topCellPosition);
        ShowClone(true);
        SetMaskSprite(_snapMaskSprite);
    } else if (y < _bottomCellPosition.y) {
        clone->transform().SetPosition(_bottomCellPosition);
        SetMaskSprite(_snapMaskSpriteReverse);
        ShowClone(true);
    } else {
        ShowClone(false);
        SetMaskSprite(_defaultMaskSprite);
    }
}

void LeaderboardScrollWrapper::SetMaskSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    engine::ui::Image* mask = _maskImage.Get();
    // Called each frame by Update, so the sprite is assigned only when it changes.
    if (mask && mask->GetSprite() != sprite) mask->SetSprite(sprite);
}

void LeaderboardScrollWrapper::ShowClone(bool shown) {
    if (LeaderboardCellElementBase* clone = _playerCellClone.Get()) clone->gameObject().SetActive(shown);
}

glm::vec3 LeaderboardScrollWrapper::Centre(const engine::ui::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies.
    return (corners[0] + corners[2]) * 0.5f;
}
