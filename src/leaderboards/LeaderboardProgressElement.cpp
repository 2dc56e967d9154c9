/*
 * Animates the player's row from its old place in a leaderboard to its new one. Set takes the data
 * in its final order; Animate moves the player back to the old index, loads the list and starts a
 * routine that moves either the real cell or a dummy. Finish restores the final order and hands
 * the list back, both after a routine and from OnDisable. _inOldOrder tells which order
 * _leaderboardData is in, and has to change with each swap of the player.
 */
#include "leaderboards/LeaderboardProgressElement.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/RemainingTimeElement.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayParams.h"
#include "services/OstGm.h"

void LeaderboardProgressElement::SetSceneValues(const SceneValues& values) {
    _scroller = values.scroller;
    _cellElement = values.cellElement;
    _dummyPlayerCellElement = values.dummyPlayerCellElement;
    _dummyCellDefaultPositionUp = values.dummyCellDefaultPositionUp;
    _dummyCellDefaultPositionDown = values.dummyCellDefaultPositionDown;
    _remainingTimeText = values.remainingTimeText;
    // Takes over the delay, scale and movement settings that the routines and tweens read.
    _timing = values;
}

void LeaderboardProgressElement::Set(const LeaderboardParams& data) {
    _data = data;
    if (data.LeaderboardEntryData.empty()) OnOkayButtonClicked();
    _playerNewIndex = data.PlayerIndex;
    // Ranks count from 1 and indexes from 0, so old rank 5 becomes index 4. An old rank of 0 gives
    // -1, which Animate takes as nothing to animate.
    _playerPreviousIndex = data.PlayerPreviousRank - 1;
    _promotionRank = data.PromotionRank;
    // -1 means no such zone; league level 1 has no relegation zone.
    _relegationRank = data.LeagueLevel == 1 ? -1 : data.RelegationRank;
    _leaderboardData = data.LeaderboardEntryData;
    _inOldOrder = false;
    _leaderboardExpired =
        engine::Subscription(KorLeaderboardController::LeaderboardExpired,
                             [this](Leaderboard& leaderboard) { OnLeaderboardExpired(leaderboard); });
}

void LeaderboardProgressElement::Animate() {
    // From the first swap on, a second start would swap the rows again.
    if (_inOldOrder) {
        Log.Warning("The climb is under way; it is not started again. Key: " + AnimationCoroutineKey);
        return;
    }
    LeaderboardScrollWrapper* scroller = _scroller.Get();
    const int count = static_cast<int>(_leaderboardData.size());
    // Nothing has been swapped yet at this point, so leaving here keeps the final order.
    if (!scroller || !_cellElement || count == 0 || _playerNewIndex < 0 || _playerNewIndex >= count ||
        _playerPreviousIndex < 0) {
        OnAnimationComplete();
        return;
    }
    // The data holds the final order, so the player is moved back first. With rows A B C D E, new
    // index 1 and old index 3, the list starts as A C D B E.
    SwapPlayerRank(_playerNewIndex, _playerPreviousIndex);
    // An old rank past the rows put the entry at the end.
    _playerPreviousIndex = std::min(_playerPreviousIndex, count - 1);
    _inOldOrder = true;
    // Only slots the list inserts count as zone rows.
    if (_promotionRank >= count) _promotionRank = -1;
    // The relegation position counts the promotion slot as already inserted, so the limit is one
    // higher when there is one.
    if (_relegationRank >= count + (_promotionRank != -1 ? 1 : 0)) _relegationRank = -1;
    scroller->Initialize(*_cellElement, _leaderboardData, _playerNewIndex, true, _promotionRank,
                         _relegationRank, false, false, false);
    // Both indexes move past the zone slots above them. Promotion must be counted first: with
    // zones at 3 and 8, index 7 becomes 8 and then 9, while index 2 stays.
    for (int* index : {&_playerNewIndex, &_playerPreviousIndex}) {
        if (_promotionRank != -1 && *index >= _promotionRank) ++*index;
        if (_relegationRank != -1 && *index >= _relegationRank) ++*index;
    }
    // OnDisable raises _run too, so a start still waiting in the callback below finds another
    // number and gives up.
    const int run = ++_run;
    CoroutineController::DoAfterFixedUpdate(*this, [this, run] {
        LeaderboardScrollWrapper* list = _scroller.Get();
        if (run != _run || !list) return;
        list->ReloadData(_playerNewIndex);
        // Stays disabled during the animation; HandBackList enables it again.
        list->Enable(false);
        // Checked after the reload to the new index: if the old index has a cell as well, that
        // cell can make the whole way itself, otherwise the dummy stands in for it.
        const bool oldRowShown = list->GetCellAtIndex<LeaderboardPlayerCellElement>(_playerPreviousIndex);
        const Completion complete = [this] { OnAnimationComplete(); };
        engine::Routine animation =
            oldRowShown ? CloseDistanceAnimationRoutine(complete) : FarDistanceAnimationRoutine(complete);
        // The key lets OnDisable find and stop the routine.
        CoroutineController::StartCoroutine(std::move(animation), AnimationCoroutineKey);
    });
}

// Takes the row at oldIndex out, puts it in at newIndex and numbers the rows again. Null entries
// get no rank, so they leave no gap in the numbering. An oldIndex outside the list changes
// nothing; a newIndex past the end appends the row.
void LeaderboardProgressElement::SwapPlayerRank(int oldIndex, int newIndex) {
    LeaderboardScrollWrapper::Rows& rows = _leaderboardData;
    engine::Log::Warning(fmt::format("Old INdex: {0}. New Index: {1}. Total player count: {2}", oldIndex,
                                     newIndex, rows.size()));
    if (oldIndex < 0 || oldIndex >= static_cast<int>(rows.size())) return;
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row != nullptr; });
    // Read before the move, because the moved row may be the first: taking rank 1 away would
    // otherwise make the list start at 2. It also keeps the start of a list that begins at a
    // higher rank.
    const std::uint32_t firstRank = first != rows.end() ? (*first)->PlayerRank : 1;
    std::shared_ptr<LeaderboardEntryModel> moved = rows[static_cast<std::size_t>(oldIndex)];
    rows.erase(rows.begin() + oldIndex);
    if (newIndex >= static_cast<int>(rows.size()))
        rows.push_back(std::move(moved));
    else
        rows.insert(rows.begin() + std::max(newIndex, 0), std::move(moved));
    std::uint32_t rank = firstRank;
    for (const auto& row : rows)
        if (row) row->PlayerRank = rank++;
}

// Puts zone slots back after the player's row has crossed them. Finish passes the new index as
// oldIndex and the old one as newIndex. Example with zone Z at 3: A B C Z D P becomes A P B C Z D
// when P climbs from 5 to 1; Z now sits at 4 and is moved back, giving A P B Z C D.
void LeaderboardProgressElement::SwapPromotionAreas(int oldIndex, int newIndex) {
    LeaderboardScrollWrapper::Rows& rows = _leaderboardData;
    const auto moveSlot = [&rows](int from, int to) {
        if (from < 0 || to < 0 || from >= static_cast<int>(rows.size()) ||
            to >= static_cast<int>(rows.size()))
            return;
        std::shared_ptr<LeaderboardEntryModel> slot = rows[static_cast<std::size_t>(from)];
        rows.erase(rows.begin() + from);
        rows.insert(rows.begin() + to, std::move(slot));
    };
    // The player dropped past the zone, which pulled its slot up by one.
    for (int zone : {_promotionRank, _relegationRank})
        if (zone != -1 && zone < oldIndex && newIndex < zone) moveSlot(zone - 1, zone);
    // The player climbed past the zone, which pushed its slot down by one.
    for (int zone : {_promotionRank, _relegationRank})
        if (zone != -1 && oldIndex < zone && zone < newIndex) moveSlot(zone + 1, zone);
}

engine::Routine LeaderboardProgressElement::CloseDistanceAnimationRoutine(Completion onComplete) {
    _animating = true;
    co_yield engine::WaitForSeconds{_timing.delay};
    // The cells are looked up after the delay, so none is held across the wait.
    LeaderboardScrollWrapper* scroller = _scroller.Get();
    LeaderboardPlayerCellElement* cell =
        scroller ? scroller->GetCellAtIndex<LeaderboardPlayerCellElement>(_playerPreviousIndex) : nullptr;
    LeaderboardPlayerCellElement* target =
        scroller ? scroller->GetCellAtIndex<LeaderboardPlayerCellElement>(_playerNewIndex) : nullptr;
    if (cell && target) {
        // Shared by the tween callback and the wait condition, so it lives as long as either needs
        // it.
        auto setDown = std::make_shared<bool>(false);
        Climb(*cell, target->transform().Position(), [setDown] { *setDown = true; });
        engine::WaitUntil climbed{[setDown] { return *setDown; }};
        co_yield std::move(climbed);
    }
    // The list is back in its final order before the completion is called. Without both cells the
    // climb is skipped, but this still runs.
    Finish();
    onComplete();
}

engine::Routine LeaderboardProgressElement::FarDistanceAnimationRoutine(Completion onComplete) {
    _animating = true;
    LeaderboardScrollWrapper* scroller = _scroller.Get();
    LeaderboardPlayerCellElement* dummy = _dummyPlayerCellElement.Get();
    // The dummy takes the player's data while the row is still in its old place, so it starts out
    // showing the old rank.
    if (dummy && scroller)
        dummy->SetData(*scroller, _leaderboardData[static_cast<std::size_t>(_playerPreviousIndex)],
                       _playerPreviousIndex);
    co_yield engine::WaitForSeconds{_timing.delay};
    // Looked up again, since the objects may have been destroyed during the delay.
    scroller = _scroller.Get();
    dummy = _dummyPlayerCellElement.Get();
    LeaderboardPlayerCellElement* target =
        scroller ? scroller->GetCellAtIndex<LeaderboardPlayerCellElement>(_playerNewIndex) : nullptr;
    // A climbing player comes in from the lower start position, a dropping one from the upper.
    engine::GameObject* entry =
        (Direction() > 0 ? _dummyCellDefaultPositionDown : _dummyCellDefaultPositionUp).Get();
    if (dummy && target && entry) {
        dummy->transform().SetPosition(entry->transform().Position());
        dummy->gameObject().SetActive(true);
        auto setDown = std::make_shared<bool>(false);
        Climb(*dummy, target->transform().Position(), [setDown] { *setDown = true; });
        engine::WaitUntil climbed{[setDown] { return *setDown; }};
        co_yield std::move(climbed);
    }
    // Hidden before Finish, which brings the real row back in its new place.
    if (LeaderboardPlayerCellElement* shown = _dummyPlayerCellElement.Get())
        if (shown->gameObject().ActiveSelf()) shown->gameObject().SetActive(false);
    Finish();
    onComplete();
}

// Chains three steps through completion callbacks: the cell is scaled up, moved to end and scaled
// back, then afterSetDown ends the routine's wait. Each callback checks the reference again, as
// the cell may be gone by then.
void LeaderboardProgressElement::Climb(LeaderboardPlayerCellElement& playerCell, glm::vec3 end,
                                       Completion afterSetDown) {
    engine::ObjectRef<LeaderboardPlayerCellElement> cell(playerCell);
    const glm::vec3 restingScale = playerCell.transform().LocalScale();
    // Remembered so that Finish can restore the scale even when the climb is cut off halfway.
    _liftedCell = cell;
    _restingScale = restingScale;
    // Drawn over the rows it passes.
    playerCell.transform().SetAsLastSibling();
    ScaleCell(playerCell, _timing.scaleAmount, [this, cell, end, restingScale, afterSetDown] {
        if (!cell) return;
        MoveCells(Direction(), *cell, end, _playerPreviousIndex, [this, cell, restingScale, afterSetDown] {
            if (cell) ScaleCell(*cell, restingScale, afterSetDown);
        });
    });
}

void LeaderboardProgressElement::ScaleCell(LeaderboardPlayerCellElement& cell, glm::vec3 endScale,
                                           Completion onComplete) {
    // The handle is kept so that OnDisable can kill the tween.
    _tweens.push_back(engine::TransformTweens::Scale(cell.transform(), endScale, _timing.scaleDuration)
                          .SetEase(_timing.scaleEase)
                          .OnComplete(std::move(onComplete)));
}

void LeaderboardProgressElement::MoveCells(int direction, LeaderboardPlayerCellElement& playerCell,
                                           glm::vec3 end, int previousIndex, Completion onComplete) {
    const float step = MoveStep();
    // On a climb the passed rows move down to make room, on a drop they move up; y grows upward.
    const glm::vec2 offset = direction <= 0 ? glm::vec2(0, step) : glm::vec2(0, -step);
    _tweens.push_back(engine::TransformTweens::Move(playerCell.transform(), end, _timing.movementDuration)
                          .SetEase(_timing.movementEase)
                          .OnComplete(std::move(onComplete)));
    LeaderboardScrollWrapper* scroller = _scroller.Get();
    if (!scroller) return;
    const auto passed = [direction, previousIndex](int index) {
        return direction > 0 ? index < previousIndex : index > previousIndex;
    };
    // Walks from the new index toward the old one and stops before it. With old index 5, new index
    // 1 and a zone row at 3, cells 1, 2 and 4 move; cell 2 goes two steps, to slot 4. With equal
    // indexes no row moves.
    for (int index = _playerNewIndex; passed(index); index += direction) {
        auto* cell = scroller->GetCellAtIndex<LeaderboardPlayerCellElement>(index);
        // Rows without a live cell or without data have nothing to animate.
        if (!cell || !cell->Data()) continue;
        // The row next to a zone row jumps over it; the zone row stays.
        const int next = index + direction;
        const float rows = next == _promotionRank || next == _relegationRank ? 2.0f : 1.0f;
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(cell->gameObject());
        _tweens.push_back(engine::ui::UiTweens::AnchorPos(rect, rect.AnchoredPosition() + offset * rows,
                                                          _timing.movementDuration)
                              .SetEase(_timing.movementEase));
    }
}

// Brings cell, data and list to the final state, wherever the animation stood. The data is swapped
// only if it is still in the old order, so a later call from OnDisable does not move the player
// again.
void LeaderboardProgressElement::Finish() {
    _tweens.clear();
    if (LeaderboardPlayerCellElement* lifted = _liftedCell.Get())
        lifted->transform().SetLocalScale(_restingScale);
    _liftedCell.Reset();
    if (_inOldOrder) {
        // The reverse of the swap in Animate; the zone slots it shifts are put right by the next
        // call.
        SwapPlayerRank(_playerPreviousIndex, _playerNewIndex);
        SwapPromotionAreas(_playerNewIndex, _playerPreviousIndex);
        _inOldOrder = false;
    }
    HandBackList();
    _animating = false;
}

void LeaderboardProgressElement::HandBackList() {
    LeaderboardScrollWrapper* scroller = _scroller.Get();
    if (!scroller) return;
    // The rows must be in their final order by now, as the list is given them together with the
    // new index.
    scroller->SetDataAfterAnimation(_leaderboardData, _playerNewIndex);
    scroller->InitPlayerCellClone();
    scroller->Enable(true);
}

// Ends a climb at any point. Pending starts, tweens and the routine are stopped before Finish, so
// none of them goes on working on the restored list.
void LeaderboardProgressElement::OnDisable() {
    ++_run;
    for (engine::TweenHandle& tween : _tweens) tween.Kill();
    if (CoroutineController::IsCoroutineRunning(AnimationCoroutineKey))
        CoroutineController::StopCoroutine(AnimationCoroutineKey);
    if (LeaderboardPlayerCellElement* dummy = _dummyPlayerCellElement.Get())
        dummy->gameObject().SetActive(false);
    Finish();
    // Comes after Finish, which has just given the list its rows again.
    if (LeaderboardScrollWrapper* scroller = _scroller.Get()) scroller->ClearAll();
    _leaderboardExpired.Reset();
}

void LeaderboardProgressElement::Update() {
    engine::ui::Text* text = _remainingTimeText.Get();
    if (!text) return;
    _remainingTimeSpan = _data.ExpireDateTime - OstGm::ServerTimeNow();
    text->SetText(RemainingText(_remainingTimeSpan));
}

// From one full day on the text has days and hours: 29 hours give "Remaining: 1 Days 5 Hours".
// Shorter spans, and negative ones after the end, go to RemainingTimeElement.
std::string LeaderboardProgressElement::RemainingText(TimeSpan span) {
    using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    const auto days = std::chrono::duration_cast<Days>(span).count();
    if (days >= 1)
        return fmt::format("Remaining: {0} Days {1} Hours", days,
                           std::chrono::duration_cast<std::chrono::hours>(span).count() % 24);
    return std::string(RemainingTimeElement::RemainingPrefix) + " " +
           RemainingTimeElement::RemainingText(span);
}

void LeaderboardProgressElement::OnFailedToLoadData() {
    if (OverlayManager* overlays = Nav::Overlay())
        overlays->Open(std::make_shared<OverlayParams>(ContentTypes::NoInternetOverlay, false, true, true));
}

// Only logs, since Finish has already handed the list back; Animate also calls it when there is
// nothing to animate.
void LeaderboardProgressElement::OnAnimationComplete() {
    Log.Debug("Leaderboard Progress Popup animation completed");
}

void LeaderboardProgressElement::OnLeaderboardExpired(Leaderboard&) {
    OnOkayButtonClicked();
}

// 1 for a climb or an unchanged place, -1 for a drop: old index 5 and new index 1 give 1.
int LeaderboardProgressElement::Direction() const {
    return _playerPreviousIndex - _playerNewIndex >= 0 ? 1 : -1;
}

// The distance between two neighbouring rows: a height of 100 and a spacing of 10 give 110. The
// dummy's measured height is preferred; the list's cell size is used without a dummy.
float LeaderboardProgressElement::MoveStep() {
    const LeaderboardScrollWrapper* scroller = _scroller.Get();
    LeaderboardPlayerCellElement* dummy = _dummyPlayerCellElement.Get();
    const float height = dummy ? engine::ui::RectTransform::Ensure(dummy->gameObject()).Rect().height
                               : (scroller ? scroller->GetCellViewSize() : 0.0f);
    return height + (scroller ? scroller->Spacing() : 0.0f);
}
