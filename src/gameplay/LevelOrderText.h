#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A level order text ("1,2,3,...,44,51"): one entry a comma-separated piece, its level id or none
// for a piece that is not a whole number.
class LevelOrderText {
public:
    static std::vector<std::optional<std::int32_t>> Entries(std::string_view text);
};
