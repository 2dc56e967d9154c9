/*
 * Builds text layouts from plain or tagged strings and checks them in two ways: by the numbers
 * they report, such as bounds, character corners and link boxes, and by the pixels left when they
 * are drawn offscreen. A layout's coordinates start at the bottom-left of its box with y upwards,
 * and Draw shifts them by an origin, so tests that read pixels add the same origin. Characters may
 * be changed between building and drawing, and the drawing follows the changed quads.
 */
#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/text/TextLayout.h"

using engine::ScreenRect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;

namespace {

TextSettings Settings(float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
    TextSettings settings;
    settings.fontSize = size;
    settings.alignment = alignment;
    return settings;
}

// The text as laid out, with applied tags gone, so that two layouts can be compared without regard
// to font or position.
std::u32string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (const auto& c : layout.Characters()) shown += c.character;
    return shown;
}

glm::vec2 Center(const ScreenRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The brightest pixel inside a rectangle of the frame, y from the bottom.
engine::Color Brightest(const engine::Image& frame, const ScreenRect& r) {
    // Starts at black with no alpha, and only a strictly brighter pixel replaces it. An area of
    // pure black therefore returns this value, with all channels at 0.
    engine::Color best{0, 0, 0, 0};
    for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
        for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x) {
            const engine::Color c = frame.GetPixel(x, frame.Height() - 1 - y);
            if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
        }
    return best;
}

// Corners 0 and 2 are the bottom-left and top-right ones, enough for an upright quad. The result
// is in layout coordinates, before any drawing origin is added.
ScreenRect CharacterRect(const engine::TextCharacter& c) {
    return ScreenRect{c.corners[0].x, c.corners[0].y, c.corners[2].x - c.corners[0].x,
                      c.corners[2].y - c.corners[0].y};
}

}  // namespace

TEST(TextLayout, BoundsFollowTheAlignmentInsideTheBox) {
    const glm::vec2 box{400, 200};
    const struct {
        TextAnchor anchor;
        float horizontal;  // 0 left, 0.5 centre, 1 right
        float vertical;    // 0 bottom, 0.5 middle, 1 top
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextLayout layout = TextLayout::Build("Ring", Settings(40, c.anchor), box);
        const ScreenRect bounds = layout.Bounds();
        // A 40-pixel text is about 40 pixels tall and much narrower than the box.
        EXPECT_GT(bounds.height, 20);
        EXPECT_LT(bounds.height, 45);
        EXPECT_GT(bounds.width, 60);
        EXPECT_LT(bounds.width, 150);
        // The room left over in the box, which the anchor shares out. A text 100 wide in the 400
        // box leaves 300, so it starts near 0, 150 or 300 for left, centre and right.
        const float slackX = box.x - bounds.width, slackY = box.y - bounds.height;
        EXPECT_NEAR(bounds.x, slackX * c.horizontal, 6);
        EXPECT_NEAR(bounds.y, slackY * c.vertical, 12);
    }
}

TEST(TextLayout, LinksAreFoundByPointOnEveryLineTheyCover) {
    TextSettings settings = Settings(30, TextAnchor::UpperLeft);
    const TextLayout layout =
        TextLayout::Build("Tap <link=\"privacy\">here</link> now", settings, {600, 100});
    ASSERT_EQ(layout.Links().size(), 1u);
    EXPECT_EQ(layout.Links()[0].id, "privacy");
    ASSERT_EQ(layout.Links()[0].boxes.size(), 1u);
    EXPECT_EQ(layout.LinkAt(Center(layout.Links()[0].boxes[0])), "privacy");
    const auto& tap = layout.Characters()[0];
    EXPECT_EQ(tap.linkIndex, -1);
    // The middle of the first letter, T, which lies before the link: a point on text outside a
    // link gives no id, not an empty one.
    EXPECT_EQ(layout.LinkAt((tap.corners[0] + tap.corners[2]) * 0.5f), std::nullopt);
    // Spaces count as characters, so T, a, p and the space take 0 to 3 and the link's h is number
    // 4. Index 0 is the first link; -1 means none.
    EXPECT_EQ(layout.Characters()[4].linkIndex, 0);
    // Counts positions in the tagged source: 4 for the text before the tag and 16 for the tag
    // itself put the h at 20.
    EXPECT_EQ(layout.Characters()[4].sourceIndex, 20);

    // Wrapped over two lines, the link has a box on each.
    const TextLayout wrapped = TextLayout::Build("<link=a>first second</link>", settings, {130, 100});
    // The 130-pixel box is too narrow for both words at this size. One box around both lines would
    // also catch points beside the shorter one, so each line has its own.
    ASSERT_EQ(wrapped.Links()[0].boxes.size(), 2u);
    for (const ScreenRect& box : wrapped.Links()[0].boxes) EXPECT_EQ(wrapped.LinkAt(Center(box)), "a");
}

TEST(TextLayout, ColourTagsTintGlyphsAndChangedQuadsAreDrawnBack) {
    // The first M is red and its tag closed, the second falls back to the default white, and the
    // third takes a yellow tag that is never closed and so runs to the end.
    TextLayout layout =
        TextLayout::Build("<color=#FF0000>M</color>M<color=yellow>M", Settings(48), {300, 100});
    ASSERT_EQ(layout.Characters().size(), 3u);
    // The third one, moved down out of the way and turned green.
    auto& moved = layout.Characters()[2];
    // Edits the layout's own characters through the reference, so Draw and the later rectangles
    // see the moved place.
    for (auto& corner : moved.corners) corner += glm::vec2(0, -60);
    for (auto& color : moved.colors) color = engine::Color{0, 1, 0, 1};

    engine::OffscreenRenderer renderer(300, 200);
    renderer.BeginFrame(engine::Color{0, 0, 0, 1});
    // Lifts the 100-high box into the upper half of the 200-high frame, which leaves room below
    // for the letter moved down by 60.
    const glm::vec2 origin{0, 100};
    layout.Draw(renderer, origin);
    renderer.EndFrame();
    const engine::Image frame = renderer.ReadImage();

    const struct {
        size_t index;
        engine::Color expected;
    } cases[] = {{0, {1, 0, 0, 1}}, {1, {1, 1, 1, 1}}, {2, {0, 1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Read after the change, so for the third letter this is its new place, where green is
        // expected in place of yellow.
        ScreenRect rect = CharacterRect(layout.Characters()[c.index]);
        rect.x += origin.x;
        rect.y += origin.y;
        const engine::Color seen = Brightest(frame, rect);
        EXPECT_NEAR(seen.r, c.expected.r, 0.05f);
        EXPECT_NEAR(seen.g, c.expected.g, 0.05f);
        EXPECT_NEAR(seen.b, c.expected.b, 0.05f);
    }
    // Nothing is left where the moved one was laid out.
    ScreenRect before = CharacterRect(moved);
    // Undoes the move of 60 and adds the origin, which gives the place where the letter was first
    // laid out.
    before.y += 60 + origin.y;
    // Yellow has full green as well, so a zero here rules out both the original letter and the
    // changed one.
    EXPECT_EQ(Brightest(frame, before).g, 0);
}

TEST(TextLayout, EscapedNamesShowExactlyAsWritten) {
    // Covers whole tags, a tag left open, text that already looks like an escape, a bare
    // ampersand, a link, and a letter outside ASCII followed by a lone angle bracket.
    const char* names[] = {"<b>Bob</b>",  "<color=red>Eve",        "a&lt;b",
                           "Tom & Jerry", "<link=\"x\">me</link>", "Zoë <3"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // With rich text off the name is taken literally, which makes this the reference for the
        // escaped one.
        const TextLayout plain = TextLayout::Build(name,
                                                   [] {
                                                       TextSettings s;
                                                       s.richText = false;
                                                       return s;
                                                   }(),
                                                   {2000, 100});
        const TextLayout escaped = TextLayout::Build(TextLayout::Escape(name), TextSettings{}, {2000, 100});
        EXPECT_EQ(Shown(escaped), Shown(plain));
        // The name holding a link tag must not produce a link that can be hit.
        EXPECT_TRUE(escaped.Links().empty());
    }
    // Unescaped, tags apply; unknown or broken ones stay as text.
    EXPECT_EQ(Shown(TextLayout::Build("<b>Bob</b>", TextSettings{}, {2000, 100})), U"Bob");
    // An unknown tag, an unknown colour name and a size without a value all stay in the text, and
    // they do not stop what follows from being shown.
    EXPECT_EQ(Shown(TextLayout::Build("<zz>x</zz><color=nope>y<size=>", TextSettings{}, {2000, 100})),
              U"<zz>x</zz><color=nope>y<size=>");
}

TEST(TextLayout, StyleTagsChangeTheQuads) {
    const glm::vec2 box{2000, 200};
    const auto widthOf = [&](const char* text) {
        return TextLayout::Build(text, Settings(30), box).Bounds().width;
    };
    const auto heightOf = [&](const char* text) {
        return TextLayout::Build(text, Settings(30), box).Bounds().height;
    };
    EXPECT_GT(widthOf("<b>Bold</b>"), widthOf("Bold"));
    // 60 is twice the base size of 30, and 1.8 leaves some room for rounding of the glyphs.
    EXPECT_GT(heightOf("<size=60>H</size>"), 1.8f * heightOf("H"));
    EXPECT_GT(widthOf("<i>l</i>"), widthOf("l"));

    const TextLayout mono = TextLayout::Build("<mspace=40>1111</mspace>", Settings(30), box);
    const auto& chars = mono.Characters();
    // All four characters are the same digit, so they sit alike in their cells and the distance
    // between left corners is exactly the 40 asked for.
    for (size_t i = 1; i < chars.size(); ++i)
        EXPECT_NEAR(chars[i].corners[0].x - chars[i - 1].corners[0].x, 40, 0.01f);

    // An underline is drawn under the glyphs, across the spaces between them.
    const TextLayout underlined =
        TextLayout::Build("<u>a a</u>", Settings(40, TextAnchor::MiddleLeft), {200, 100});
    engine::OffscreenRenderer renderer(200, 100);
    renderer.BeginFrame(engine::Color{0, 0, 0, 1});
    underlined.Draw(renderer, {0, 0});
    renderer.EndFrame();
    const engine::Image frame = renderer.ReadImage();
    const ScreenRect glyphs = underlined.Bounds();
    // The space between the two letters still has a quad with a width. Above the underline nothing
    // is drawn there, so it is the place to tell the line from the glyphs.
    const auto& space = underlined.Characters()[1];
    const float middle = (space.corners[0].x + space.corners[1].x) / 2;
    // Looks in a strip 2 wide and 10 high just under the bounds, which shows that Bounds covers
    // the glyphs but not the underline.
    EXPECT_GT(Brightest(frame, ScreenRect{middle - 1, glyphs.y - 10, 2, 10}).r, 0.9f);
    // The same column at glyph height, 2 pixels in from either end, must stay dark; otherwise the
    // brightness below could have come from a letter.
    EXPECT_LT(Brightest(frame, ScreenRect{middle - 1, glyphs.y + 2, 2, glyphs.height - 4}).r, 0.1f);
}

TEST(TextLayout, WrapsWordsAndAutoSizesToFitTheBox) {
    const char* text = "the ring turns and every ball finds its place";
    TextSettings settings = Settings(40, TextAnchor::UpperLeft);
    const TextLayout wrapped = TextLayout::Build(text, settings, {300, 400});
    EXPECT_LE(wrapped.Bounds().x + wrapped.Bounds().width, 300);
    EXPECT_GT(wrapped.Bounds().height, 120);  // several lines
    settings.wordWrap = false;
    const TextLayout oneLine = TextLayout::Build(text, settings, {300, 400});
    // Without wrapping the line runs on past the 300-pixel box instead of being cut or shrunk.
    EXPECT_GT(oneLine.Bounds().width, 600);
    EXPECT_LT(oneLine.Bounds().height, 50);

    settings.wordWrap = true;
    settings.autoSize = true;
    settings.fontSizeMin = 10;
    settings.fontSizeMax = 72;
    // At size 40 the wrapped text was over 120 high, so a box 90 high forces a smaller size.
    const glm::vec2 box{300, 90};
    const TextLayout fitted = TextLayout::Build(text, settings, box);
    // Still set to 40, fontSize does not decide here; the size is looked for between fontSizeMin
    // and fontSizeMax.
    EXPECT_LT(fitted.FontSizeUsed(), 40);
    EXPECT_GE(fitted.FontSizeUsed(), 10);
    const ScreenRect bounds = fitted.Bounds();
    EXPECT_GE(bounds.x, 0);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.x + bounds.width, box.x);
    EXPECT_LE(bounds.y + bounds.height, box.y);
    // One size more would no longer fit, so the size is the largest that does.
    settings.autoSize = false;
    settings.fontSize = fitted.FontSizeUsed() + 1;
    const TextLayout larger = TextLayout::Build(text, settings, box);
    // Anchored to the top, text that is too tall runs out at the bottom, so its lower edge falls
    // below 0.
    EXPECT_LT(larger.Bounds().y, 0);

    // A short text takes the largest size.
    settings.autoSize = true;
    // The search stops at fontSizeMax, so a text with room to spare does not grow to fill the box.
    EXPECT_EQ(TextLayout::Build("ok", settings, box).FontSizeUsed(), 72);
}
