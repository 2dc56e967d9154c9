#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OstLog.h"
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "leaderboards/IncreaseScoreDTO.h"
#include "leaderboards/LeaderboardInfoDTO.h"
#include "leaderboards/LeaderboardRankingDTO.h"
#include "services/OstGmGameSettings.h"

// The link to the leaderboard API of the game-manager server: sets the leaderboards up from the
// login answer and offers the three requests as routines. Requests are not retried.
class KorGmLeaderboard : public Singleton<KorGmLeaderboard> {
public:
    // None when the request failed, the answer did not read or the client is not set up.
    template <typename T>
    using Callback = std::function<void(std::optional<std::vector<T>>)>;

    static constexpr const char* Seperator = ",";
    static constexpr double TimeoutSeconds = 10.0;

    static const OstLog& Log();

    // The game-manager address with its "/tracker" path segments removed.
    static std::string BaseUrl(std::string_view trackerUrl);
    // The ids in decimal joined by ",".
    static std::string GetUpdateIdRequest(const std::vector<int>& leaderboardIds);

    // Set-up from the login answer: waits for the remote "leaderboardEnabled" first.
    void Initialize(const nlohmann::json& parameters, const OstGmGameSettings& gameSettings);

    engine::Routine RefreshLeaderboardData(Callback<LeaderboardInfoDTO> onRefresh,
                                           std::vector<int> leaderboardIds);
    engine::Routine GetRankingList(Callback<LeaderboardRankingDTO> onDataLoad,
                                   std::vector<int> leaderboardIds);
    engine::Routine IncreaseScore(Callback<IncreaseScoreDTO> onRankChange, std::int64_t deltaScore,
                                  std::vector<int> leaderboardIds);

private:
    friend class Singleton<KorGmLeaderboard>;
    KorGmLeaderboard();

    void SetUp(const nlohmann::json& parameters, const OstGmGameSettings& gameSettings);

    bool _initialized = false;
    engine::Subscription _enabledUpdated;
};
