/*
 * Carries a league's coins as a reward that can be listed, checked, merged and stored as JSON.
 * Mode and rank identify it through the descriptor, while the coins are the part that Merge adds
 * up. ToJson writes the same three keys that FromJsonText reads, so they must change together.
 */
#include "leaderboards/LeagueReward.h"

#include "economy/rewards/RewardTypes.h"
#include "leaderboards/LeaderboardMode.h"

std::vector<std::pair<std::string, float>> LeagueReward::Enumerate() const {
    return {{std::string(RewardTypes::SoftCurrency), _soft}};
}

std::string LeagueReward::GetDescriptor() const {
    // ordered_json keeps Item1 ahead of Item2, so equal pairs give identical text.
    nlohmann::ordered_json descriptor;
    descriptor["Item1"] = _mode;
    descriptor["Item2"] = _rank;
    return descriptor.dump();
}

bool LeagueReward::Validate() const {
    const bool knownMode = _mode == static_cast<std::int32_t>(LeaderboardMode::General) ||
                           _mode == static_cast<std::int32_t>(LeaderboardMode::Regional) ||
                           _mode == static_cast<std::int32_t>(LeaderboardMode::League);
    return _soft > 0.0f && knownMode;
}

void LeagueReward::Merge(const CustomRewardBase& similarReward) {
    // Another reward type changes nothing; mode and rank are not compared here.
    if (const auto* other = dynamic_cast<const LeagueReward*>(&similarReward)) _soft += other->_soft;
}

nlohmann::ordered_json LeagueReward::ToJson() const {
    nlohmann::ordered_json json;
    json["mode"] = _mode;
    json["rank"] = _rank;
    json["soft"] = _soft;
    return json;
}

LeagueReward LeagueReward::FromJsonText(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    const LeagueReward defaults;
    // The default covers an absent key only; a null or text value throws.
    return LeagueReward(json.value("mode", defaults._mode), json.value("rank", defaults._rank),
                        json.value("soft", defaults._soft));
}
