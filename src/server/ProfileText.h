#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// The profile JSON that ranking rows carry ("playerName", "playerLevel", "region", "profilePicture").
class ProfileText {
public:
    // A player without a profile of its own: the name the game generates from that seed (a player's is
    // the low half of its id, as the game's own default), and no picture, so the game draws the avatar
    // from the player's id.
    static std::string Default(std::int32_t nameSeed, std::string region);
    // A profile the game sent, written back with the four keys only. Throws RequestError (Malformed)
    // naming the field when the text is not such a profile.
    static std::string Normalized(std::string_view field, const std::string& text);
};

}  // namespace server
