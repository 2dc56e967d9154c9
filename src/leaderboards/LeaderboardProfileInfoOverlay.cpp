/*
 * Shows one leaderboard entry: Open takes it from the params and HandleView writes the texts,
 * picks font sizes by the length of the numbers and rebuilds the layout.
 */
#include "leaderboards/LeaderboardProfileInfoOverlay.h"

#include <fmt/format.h>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardProfileInfoOverlayParams.h"
#include "leaderboards/PlayerNameText.h"

namespace {

constexpr float kLargeFont = 25.0f;
constexpr float kSmallFont = 20.0f;

void RebuildLayout(engine::ui::Text* text) {
    if (auto* rect = text ? text->GetComponent<engine::ui::RectTransform>() : nullptr)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void LeaderboardProfileInfoOverlay::SetSceneValues(const SceneValues& values) {
    _nameText = values.nameText;
    _scoreText = values.scoreText;
    _rankText = values.rankText;
    _buttonContainer = values.buttonContainer;
}

void LeaderboardProfileInfoOverlay::Open(std::shared_ptr<::OverlayParams> params) {
    OverlayView::Open(params);
    // With params of another type or without Data the overlay still opens, and its texts stay as
    // they were.
    if (const auto* info = dynamic_cast<const LeaderboardProfileInfoOverlayParams*>(params.get()))
        if (info->Data) HandleView(*info->Data);
}

void LeaderboardProfileInfoOverlay::SetCloseButtonVisibility(bool willBeOpened) {
    if (engine::GameObject* buttons = _buttonContainer.Get()) buttons->SetActive(willBeOpened);
}

std::string LeaderboardProfileInfoOverlay::ScoreText(float score) {
    // Digits past the seventh are rounded away: 12345678 becomes "1.234568E+07".
    return fmt::format("{:.7G}", score);
}

void LeaderboardProfileInfoOverlay::HandleView(const LeaderboardEntryModel& data) {
    engine::ui::Text* rank = _rankText.Get();
    engine::ui::Text* score = _scoreText.Get();
    if (engine::ui::Text* name = _nameText.Get()) name->SetText(PlayerNameText::ForDisplay(data.PlayerName));
    if (score) {
        score->SetText(ScoreText(data.PlayerScore));
        // The small font starts at 10000000, just where ScoreText changes to the exponent form,
        // which can take twelve characters.
        score->SetFontSize(data.PlayerScore < 10000000.0f ? kLargeFont : kSmallFont);
    }
    if (rank) {
        rank->SetText(fmt::format("{}.", data.PlayerRank));
        // 999999 still gets the large font; 1000000, the first rank of seven digits, gets the
        // small one.
        rank->SetFontSize(data.PlayerRank < 1000000 ? kLargeFont : kSmallFont);
    }
    // Comes after text and font size are set, since both change the space the layout has to
    // measure.
    RebuildLayout(rank);
    RebuildLayout(score);
}
