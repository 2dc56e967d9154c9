/*
 * Splits the text at its commas, keeping a place for every piece, so empty text still gives one
 * entry.
 */
#include "gameplay/LevelOrderText.h"

#include "core/IntegerText.h"

std::vector<std::optional<std::int32_t>> LevelOrderText::Entries(std::string_view text) {
    std::vector<std::optional<std::int32_t>> entries;
    while (true) {
        const std::size_t comma = text.find(',');
        entries.push_back(ParseInt32(text.substr(0, comma)));
        // No comma left: that was the last piece.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return entries;
}
