/*
 * Checks that escaped markup is shown as plain characters, and that a link is found under a screen
 * point when its text is moved and scaled. Expected points are built by hand from the layout's
 * link box, which makes the check independent of the lookup's own conversion.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

class TextTest : public test::UiFixture {};

TEST_F(TextTest, EscapedTagsStayTextWhileRealTagsFormat) {
    auto& text = Box("label", Root(), {0, 0}, {800, 100}).AddComponent<Text>();
    text.SetText("<b>" + engine::TextLayout::Escape("<b>Bob</b>") + "</b>");
    std::u32string shown;
    // The layout lists the characters to be shown, so the outer tags are gone while the escaped
    // inner ones remain.
    for (const auto& c : text.Layout().Characters()) shown += c.character;
    EXPECT_EQ(shown, U"<b>Bob</b>");
}

TEST_F(TextTest, LinksAreFoundAtScreenPointsThroughScaleAndPosition) {
    auto& object = Box("label", Root(), {100, 200}, {800, 100});
    object.transform().SetLocalScale(glm::vec3(2.0f));
    auto& text = object.AddComponent<Text>();
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetText("Read the <link=\"terms\">terms</link> first");

    const engine::ScreenRect box = text.Layout().Links().at(0).boxes.at(0);
    // Box space to screen: the box's bottom-left is (-400, -50) from the pivot, doubled, around (640, 1160).
    const glm::vec2 center{640 + 2 * (-400 + box.x + box.width / 2),
                           1160 + 2 * (-50 + box.y + box.height / 2)};
    EXPECT_EQ(text.LinkAt(center), "terms");
    // Five units in from the left edge is screen x 640 - 790 = -150, at the start of the line and
    // ahead of the link.
    EXPECT_EQ(text.LinkAt({640 + 2 * (-400 + 5.0f), center.y}), std::nullopt);

    const engine::ScreenRect bounds = text.ScreenBounds();
    EXPECT_GT(bounds.width, 0);
    EXPECT_LE(bounds.x + bounds.width, 640 + 800 + 1e-3);
}
