/*
 * Writes profile JSON for players without one and rewrites what the game sent. Both ways pass
 * through LeaderboardProfileOmbra and Text, so they come out in one form.
 */
#include "server/ProfileText.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <fmt/format.h>

#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/NameGenerator.h"
#include "server/RequestError.h"

namespace server {
namespace {

// The longest name the game generates, plus one.
constexpr int kNameLimit = 17;

std::string Text(const LeaderboardProfileOmbra& profile) {
    // The ordered type keeps the keys in the order they were added, where plain json would sort
    // them by name.
    const nlohmann::ordered_json json = profile;
    return json.dump();
}

}  // namespace

std::string ProfileText::Default(std::int32_t nameSeed, std::string region) {
    LeaderboardProfileOmbra profile;
    profile.playerName = NameGenerator::GenerateName(kNameLimit, nameSeed);
    profile.region = std::move(region);
    profile.profilePicture = -1;
    return Text(profile);
}

std::string ProfileText::Normalized(std::string_view field, const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // This exception is caught just below, so a valid JSON text such as "[]" ends in the same
        // RequestError as one that does not parse.
        if (!json.is_object()) throw std::invalid_argument("not an object");
        return Text(json.get<LeaderboardProfileOmbra>());
    } catch (const std::exception&) {
        throw RequestError(RequestError::Malformed,
                           fmt::format("the field \"{}\" is not a player profile", field));
    }
}

}  // namespace server
