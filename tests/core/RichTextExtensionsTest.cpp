/*
 * Checks the helpers that wrap text in rich text tags. Bold, italic and size always wrap in the
 * cases here, while Color wraps only if it recognises the colour and otherwise hands the text back
 * unchanged.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "core/RichTextExtensions.h"

namespace {

TEST(RichTextExtensionsTest, SimpleTagsWrapTheText) {
    EXPECT_EQ(RichTextExtensions::MakeBold("hello"), "<b>hello</b>");
    EXPECT_EQ(RichTextExtensions::MakeItalic("hello"), "<i>hello</i>");
    EXPECT_EQ(RichTextExtensions::Size("hello", 40), "<size=40>hello</size>");
    // Neither an empty text nor a negative size is refused; both are written out as given.
    EXPECT_EQ(RichTextExtensions::Size("", -3), "<size=-3></size>");
}

TEST(RichTextExtensionsTest, ColorTextIsHexOrANamedColour) {
    struct Case {
        std::string_view color;
        std::string_view result;
    };
    // Accepted are three or six hex digits with at most one leading #, which is added when absent,
    // and known names in whatever letter case. Four or eight digits, a doubled # or a trailing
    // space leave the text untagged.
    const Case cases[] = {
        {"ff0000", "<color=#ff0000>hi</color>"},
        {"#F00", "<color=#F00>hi</color>"},
        {"abc", "<color=#abc>hi</color>"},
        {"#00FF00", "<color=#00FF00>hi</color>"},
        {"Magenta", "<color=Magenta>hi</color>"},
        {"LightBlue", "<color=LightBlue>hi</color>"},
        {"pink", "hi"},
        {"ff0000ff", "hi"},
        {"#ff00", "hi"},
        {"##f00", "hi"},
        {"gg0000", "hi"},
        {"", "hi"},
        {"red ", "hi"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichTextExtensions::Color("hi", c.color), c.result) << c.color;
}

TEST(RichTextExtensionsTest, EveryNamedColourIsFound) {
    for (const std::string_view name :
         {"aqua",   "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
          "green",  "grey",   "lightblue", "lime",   "magenta", "maroon",   "olive",
          "orange", "purple", "red",       "silver", "teal",    "white",    "yellow"}) {
        EXPECT_EQ(RichTextExtensions::Color("x", name), "<color=" + std::string(name) + ">x</color>");
    }
}

TEST(RichTextExtensionsTest, ColourValueIsWrittenWithoutAlpha) {
    // 0.5 * 255 is 127.5, which is cut to 127, or 7F; rounding up would give 80. The alpha of 0.25
    // leaves no trace in the tag.
    EXPECT_EQ(RichTextExtensions::Color("hi", engine::Color{1.0f, 0.5f, 0.0f, 0.25f}),
              "<color=#FF7F00>hi</color>");
}

}  // namespace
