#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"

// Rich-text tags of the interface's text toolkit.
class RichTextExtensions {
public:
    static std::string MakeBold(std::string_view text);
    static std::string MakeItalic(std::string_view text);
    static std::string Size(std::string_view text, int size);
    // colorText: six or three hexadecimal digits (with or without "#") or one of the named colours in
    // any letter case; any other colour text gives the text back without a tag.
    static std::string Color(std::string_view text, std::string_view colorText);
    // The colour's "#RRGGBB"; alpha is dropped.
    static std::string Color(std::string_view text, const engine::Color& color);
};
