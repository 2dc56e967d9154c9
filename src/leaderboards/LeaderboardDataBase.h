#pragma once

#include <string>

#include "core/DictStat.h"
#include "core/ObservableDict.h"
#include "core/Singleton.h"
#include "leaderboards/NameGenerator.h"
#include "leaderboards/SeededRandom.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"

// The player's side of the leaderboards: the leaderboard id per mode (in memory only), the region
// and the display name (in the preference store, read on every access).
template <typename T>
class LeaderboardDataBase : public Singleton<T> {
public:
    static inline const std::string RegionKey = "leaderboard_region";
    static inline const std::string PlayerNameKey = "leaderboard_playerName";
    static constexpr int kNameMaxLength = 17;

    virtual ~LeaderboardDataBase() = default;

    // Leaderboard mode to leaderboard id; its values, in order, are the leaderboards the player is in.
    virtual ObservableDict<int, int>& LeagueIds() {
        return _leagueIds.template Get<ObservableDict<int, int>>();
    }
    // "NaN" until the game-manager login carried a country code.
    virtual std::string Region() const { return platform::Preferences::GetString(RegionKey, "NaN"); }
    virtual void SetRegion(const std::string& region) { platform::Preferences::SetString(RegionKey, region); }
    // The own profile as the JSON text the server takes.
    virtual std::string SerializedPlayerProfile() = 0;

    // The saved name, else the name generated from the player id (not stored, so it follows the id).
    std::string PlayerName() const {
        if (platform::Preferences::HasKey(PlayerNameKey))
            return platform::Preferences::GetString(PlayerNameKey);
        return NameGenerator::GenerateName(kNameMaxLength, SeededRandom::SeedOf(OstGm::PlayerId()));
    }
    // An empty name is not saved.
    void SetPlayerName(const std::string& name) {
        if (!name.empty()) platform::Preferences::SetString(PlayerNameKey, name);
    }

private:
    DictStat<int, int> _leagueIds;
};
