#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ScientificFloat.h"
#include "engine/Event.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardProgressPopupParams.h"

// The leaderboard controller of the game scene: sends a won level's score and offers the
// rank-progress popup after a climb in the league.
class LeaderboardController : public LeaderboardControllerOmbra {
public:
    static inline const std::string MainMenuContentType = "MainMenuPanel";

    // The scene's controller as this class; null (with a warning) when the scene holds none.
    static LeaderboardController* Instance();

    // The score as an integer increase of every joined leaderboard.
    void SendScore(const ScientificFloat& levelScore);
    void OnPanelOpened(const std::string& contentType);

protected:
    void OnIncreaseResultReceived(bool succeed, const std::optional<LeaderboardParamsList>& params) override;
    void OnDestroy() override;

private:
    static std::int64_t DeltaOf(const ScientificFloat& levelScore);
    void StartProgressCooldown();

    bool _progressShowCooldown = false;
    std::string _progressCooldownRoutineKey = "ProgressShowCooldownKey";
    std::shared_ptr<LeaderboardProgressPopupParams> _progressParams;
    engine::Subscription _panelOpened;
};
