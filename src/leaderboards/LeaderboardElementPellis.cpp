/*
 * Keeps the column headers in step with the list, on new data and each time the tab is enabled.
 * For a league the score header is visible and the other reads "Reward"; otherwise the score
 * header is hidden and the other one reads "Score".
 */
#include "leaderboards/LeaderboardElementPellis.h"

#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardMode.h"

void LeaderboardElementPellis::SetHeaders(engine::ui::Text* scoreText, engine::ui::Text* rewardsText) {
    _scoreText = scoreText;
    _rewardsText = rewardsText;
}

void LeaderboardElementPellis::Initialize(const std::optional<LeaderboardParams>& data) {
    SetData(data);
    _initialized = true;
    Redraw();
}

void LeaderboardElementPellis::OnEnable() {
    // The tab can be enabled before its first data arrives; drawing then would show the try-again
    // text too early.
    if (_initialized) Redraw();
}

void LeaderboardElementPellis::Redraw() {
    const bool league = Data() && Data()->Mode == static_cast<int>(LeaderboardMode::League);
    if (engine::ui::Text* rewards = _rewardsText.Get()) rewards->SetText(league ? RewardHeader : ScoreHeader);
    if (engine::ui::Text* score = _scoreText.Get()) score->gameObject().SetActive(league);
    Draw();
}
