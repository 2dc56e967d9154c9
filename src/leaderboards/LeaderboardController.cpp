/*
 * Turns a level score into a whole-number leaderboard increase and, once the league's result is
 * back, decides whether to offer the rank-progress popup. A climb registers the popup at once when
 * the main menu is the active panel. Otherwise the params wait in _progressParams until
 * OnPanelOpened sees the menu. A cooldown flag, cleared by a timed callback, blocks further offers
 * in the meantime.
 */
#include "leaderboards/LeaderboardController.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "engine/Log.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/LeaderboardMode.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"

// The singleton is held under the base type, so the cast gives null both for no instance and for
// one that is not a LeaderboardController.
LeaderboardController* LeaderboardController::Instance() {
    return dynamic_cast<LeaderboardController*>(SingletonBehaviour<LeaderboardControllerOmbra>::Instance());
}

void LeaderboardController::SendScore(const ScientificFloat& levelScore) {
    const std::int64_t delta = DeltaOf(levelScore);
    engine::Log::Info(fmt::format("Sending leaderboard score: {0}", delta));
    // Drops a popup still waiting for the menu from an earlier score, as its ranks are about to be
    // outdated.
    _progressParams.reset();
    IncreaseScore(delta);
}

// Multiplies the prefix by ten to the power and cuts the fraction toward zero: prefix 1.5 with
// power 3 gives 1500, while 1.2345 with power 2 gives 123.
std::int64_t LeaderboardController::DeltaOf(const ScientificFloat& levelScore) {
    const float value = levelScore.Prefix() * std::pow(10.0f, static_cast<float>(levelScore.Power()));
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(value)) return 0;
    // The float nearest to 2^63 is 2^63 itself, which no longer fits.
    constexpr float kLimit = 9223372036854775808.0f;
    // Out-of-range values, infinities included, are clamped because casting them would be
    // undefined as well.
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

void LeaderboardController::OnIncreaseResultReceived(bool succeed,
                                                     const std::optional<LeaderboardParamsList>& /*params*/) {
    const LeaderboardConfig& config = LeaderboardConfig::Instance();
    if (!succeed || !config.LeaderboardProgressPopupEnabled || _progressShowCooldown) return;
    const auto league = GetLeaderboardByMode(static_cast<int>(LeaderboardMode::League));
    if (!league || league->State == LeaderboardState::Expired) return;
    if (league->RankingState == RankingState::NotInitialized ||
        league->RankingState == RankingState::IncreasedWithNoChange) {
        return;
    }
    const auto built = GetLeaderboardParams({league->LeaderboardId()});
    if (!built || built->empty() || !built->front()) return;
    const LeaderboardParams& data = *built->front();
    // PlayerIndex is zero-based and the previous rank one-based. Index 4 is rank 5, so a previous
    // rank of 8 is a climb and 5 is not. An absent row (-1) or a previous rank below 1 never
    // counts.
    const bool climbed = data.PlayerIndex >= 0 && data.PlayerPreviousRank >= 1 &&
                         data.PlayerIndex + 1 < data.PlayerPreviousRank;
    if (!climbed) return;

    // Starts as soon as a climb is found, so the cooldown also runs while the popup is still
    // waiting for the menu.
    StartProgressCooldown();
    auto params = std::make_shared<LeaderboardProgressPopupParams>(data);
    PanelManager* panels = Nav::Panel();
    if (panels && panels->CompareActiveContentType(MainMenuContentType)) {
        if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(params));
        return;
    }
    _progressParams = std::move(params);
    if (panels) {
        _panelOpened = engine::Subscription(
            panels->Opened, [this](const std::string& contentType) { OnPanelOpened(contentType); });
    }
}

void LeaderboardController::OnPanelOpened(const std::string& contentType) {
    if (contentType != MainMenuContentType || !_progressParams) return;
    _panelOpened.Reset();
    if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(_progressParams));
    // Without a popup manager nothing was moved out above, so this drops the waiting params in
    // that case too.
    _progressParams.reset();
}

void LeaderboardController::StartProgressCooldown() {
    _progressShowCooldown = true;
    CoroutineController::DoAfterGivenTime(
        LeaderboardConfig::Instance().ProgressShowCooldown, [this] { _progressShowCooldown = false; },
        _progressCooldownRoutineKey, false, true);
}

// The cooldown callback captures this, so its routine has to be stopped before the controller goes
// away.
void LeaderboardController::OnDestroy() {
    CoroutineController::StopCoroutine(_progressCooldownRoutineKey);
    LeaderboardControllerOmbra::OnDestroy();
}
