/*
 * Cuts a server-sent name to whole characters, blanks control characters and escapes markup.
 */
#include "leaderboards/PlayerNameText.h"

#include "engine/text/TextLayout.h"

std::string PlayerNameText::ForDisplay(std::string_view name) {
    std::string plain;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx, so only other bytes count as a new
        // character.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kMaxCharacters) break;
        // Line breaks, tabs and other control characters read as a space.
        plain += byte < 0x20 || byte == 0x7F ? ' ' : name[i];
    }
    return engine::TextLayout::Escape(plain);
}
