#pragma once

#include <string>
#include <string_view>

// A player name from the server as a leaderboard shows it: plain text that no markup, line break or
// length can turn into something else, so a row keeps its layout whatever another player typed.
class PlayerNameText {
public:
    // Longer names are cut at a character boundary; the cell clips what still runs past its edge.
    static constexpr std::size_t kMaxCharacters = 32;

    static std::string ForDisplay(std::string_view name);
};
