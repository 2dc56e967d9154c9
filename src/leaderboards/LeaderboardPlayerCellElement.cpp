/*
 * Fills a leaderboard row from one entry and opens the player's info overlay on a click. SetData
 * stores the entry, works out whether it is the local player's, and lets the virtual HandleView
 * write the texts and background. The same cell can be given a new entry at any time, so
 * HandleView sets everything that depends on the entry again.
 */
#include "leaderboards/LeaderboardPlayerCellElement.h"

#include <fmt/format.h>

#include "core/Extensions.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardProfileInfoOverlayParams.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "leaderboards/PlayerNameText.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "services/OstGm.h"

void LeaderboardPlayerCellElement::SetSceneValues(SceneValues values) {
    _rankText = values.rankText;
    _scoreText = values.scoreText;
    _nameText = values.nameText;
    _backgroundSpritePlayer = std::move(values.backgroundSpritePlayer);
    _backgroundSpriteOthers = std::move(values.backgroundSpriteOthers);
}

void LeaderboardPlayerCellElement::SetData(LeaderboardScrollWrapper& scrollerController,
                                           std::shared_ptr<LeaderboardEntryModel> data, int index) {
    _data = std::move(data);
    // The stored entry is already null at this point, so although the row keeps its old look,
    // OnClick ignores it.
    if (!_data) {
        engine::Log::Info(
            fmt::format("<color=yellow>Leaderboard entry data null. Index = {0}</color>", index));
        engine::Log::Warning(fmt::format("Row {0} of the leaderboard holds no entry.", index));
        return;
    }
    KeepScroller(scrollerController);
    // Worked out on every call because a reused cell can move from the player's row to someone
    // else's.
    _isPlayer = _data->PlayerId == OstGm::PlayerId();
    HandleView(index, _isPlayer);
}

// Expects a non-null _data, which SetData has checked before calling.
void LeaderboardPlayerCellElement::HandleView(int /*index*/, bool isPlayer) {
    if (engine::ui::Text* name = _nameText.Get())
        name->SetText(PlayerNameText::ForDisplay(_data->PlayerName));
    if (engine::ui::Text* rank = _rankText.Get())
        rank->SetText(
            Extensions::Beautify(ScientificFloat(static_cast<std::uint64_t>(_data->PlayerRank)), 2) + ".");
    if (engine::ui::Text* score = _scoreText.Get()) {
        // The limit itself takes the small font: a score of 99999 is drawn at 25 and 100000 at 20.
        const float size = _data->PlayerScore < kSmallScoreFrom ? kLargeScoreFont : kSmallScoreFont;
        // A reused cell may still have the other size from its last entry, so the size is
        // corrected in both directions, but only when it differs.
        if (score->FontSize() != size) score->SetFontSize(size);
        score->SetText(Extensions::Beautify(ScientificFloat(_data->PlayerScore), 2));
    }
    if (engine::ui::Image* background = Background())
        background->SetSprite(isPlayer ? _backgroundSpritePlayer : _backgroundSpriteOthers);
}

void LeaderboardPlayerCellElement::OnClick() {
    const LeaderboardScrollWrapper* scroller = ScrollerElement();
    // A click during scrolling is ignored, as the row under the finger may not be the one
    // intended; without a scroller the list counts as still.
    if (!_data || (scroller && scroller->IsScrolling())) return;
    if (OverlayManager* overlays = Nav::Overlay())
        overlays->Open(std::make_shared<LeaderboardProfileInfoOverlayParams>(_data));
}
