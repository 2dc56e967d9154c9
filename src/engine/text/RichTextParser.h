#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct StyledCharacter {
    char32_t character;
    // Byte offset in the source text.
    int sourceIndex;
    Color color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Pixels; 0 keeps the text's own size.
    float size = 0;
    // Pixels every character takes; 0 for the font's own advances.
    float monospace = 0;
    int linkIndex = -1;
};

struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> linkIds;
};

// Turns UTF-8 text into characters with their style. With tags on: <color=#RGB|#RRGGBB|#RRGGBBAA|name>,
// <b>, <i>, <u>, <size=N>, <link="id"> (or <link=id>), <mspace=N>, each closed by </tag> (names in
// any letter case); "&lt;" and "&amp;" stand for '<' and '&'; anything else stays as text.
class RichTextParser {
public:
    static RichText Parse(std::string_view text, const Color& color, bool bold, bool tags);
    // The text that shows exactly as written when tags are on.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
