/*
 * Switches one leaderboard tab between its ranking list and the try-again text. Initialize stores
 * the data and Draw derives the whole view from it, so each pass sets both the shown and the
 * hidden parts. Scene objects are held as references and tested for null at each use.
 */
#include "leaderboards/LeaderboardElement.h"

#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "leaderboards/RemainingTimeElement.h"

namespace {

// Accepts null so that callers can pass optional scene objects straight through.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LeaderboardElement::SetSceneValues(const SceneValues& values) {
    _tryAgainText = values.tryAgainText;
    _scrollerController = values.scrollerController;
    _remainingTimeElement = values.remainingTimeElement;
    _topTextContainer = values.topTextContainer;
    _cell = values.cell;
}

// Expired or unranked data fills only a few fields of LeaderboardParams, so this check must pass
// before Draw reads the rows, ranks or expiry time.
bool LeaderboardElement::IsAvailable() const {
    return _data && _data->State == LeaderboardState::Live &&
           _data->RankingState != RankingState::NotInitialized;
}

// The data has to be stored before drawing, because GetCell is virtual and an override may choose
// the template from it.
void LeaderboardElement::Initialize(const std::optional<LeaderboardParams>& data) {
    _data = data;
    Draw();
}

void LeaderboardElement::Draw() {
    LeaderboardScrollWrapper* scroller = _scrollerController.Get();
    engine::ui::Text* tryAgain = _tryAgainText.Get();
    RemainingTimeElement* countdown = _remainingTimeElement.Get();
    const engine::ui::ListCellTemplate* cell = GetCell();
    // A missing row template is treated like an unavailable leaderboard, since the list cannot
    // build rows without one.
    if (!IsAvailable() || !scroller || !cell) {
        if (scroller) {
            // Clears the old rows before hiding the list, so that a previous leaderboard's entries
            // do not linger in it.
            scroller->ClearAll();
            scroller->gameObject().SetActive(false);
        }
        SetShown(tryAgain ? &tryAgain->gameObject() : nullptr, true);
        SetShown(_topTextContainer.Get(), false);
        SetShown(countdown ? &countdown->gameObject() : nullptr, false);
        return;
    }
    scroller->gameObject().SetActive(true);
    SetShown(tryAgain ? &tryAgain->gameObject() : nullptr, false);
    SetShown(_topTextContainer.Get(), true);
    if (countdown) countdown->Initialize(_data->ExpireDateTime);
    const bool league = _data->Mode == static_cast<int>(LeaderboardMode::League);
    // The lowest league relegates nobody.
    const int relegationRank = _data->LeagueLevel == 1 ? -1 : _data->RelegationRank;
    // With a RelegationRank of 40, league level 1 passes -1 here and level 2 passes 40.
    scroller->Initialize(*cell, _data->LeaderboardEntryData, _data->PlayerIndex, league, _data->PromotionRank,
                         relegationRank, true, true, true);
}

void LeaderboardElement::OnTabOpened() {
    // An unavailable leaderboard has had its list cleared and hidden by Draw, so there is no
    // player row to scroll to.
    if (!IsAvailable()) return;
    if (LeaderboardScrollWrapper* scroller = _scrollerController.Get())
        scroller->FocusPlayerAfterInitialized();
}

void LeaderboardElement::InitPlayerCellClone() {
    if (LeaderboardScrollWrapper* scroller = _scrollerController.Get()) scroller->InitPlayerCellClone();
}

void LeaderboardElement::OnDisable() {
    if (RemainingTimeElement* countdown = _remainingTimeElement.Get())
        countdown->gameObject().SetActive(false);
}
