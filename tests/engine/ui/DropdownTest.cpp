/*
 * Drives a three-item dropdown by pointer and by code. The fixture builds it with a caption and
 * records each value its listener is told, so the tests can compare the value, the caption and the
 * notifications.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

// A 400 x 80 dropdown centred on the screen (y 920..1000); its list opens below, 80 per item.
class DropdownTest : public test::UiFixture {
protected:
    DropdownTest() {
        auto& object = Box("dropdown", Root(), {0, 0}, {400, 80});
        object.AddComponent<Image>();
        dropdown = &object.AddComponent<Dropdown>();
        caption = &Box("caption", object, {0, 0}, {380, 80}).AddComponent<Text>();
        dropdown->SetCaptionText(caption);
        dropdown->SetOptions({{"Red"}, {"Green"}, {"Blue"}});
        // Added after the options are set, so the record holds just the changes a test makes.
        dropdown->OnValueChanged.Add([this](int value) { values.push_back(value); });
    }
    // The middle of an item: half an item below the edge at 920, then 80 for each one before it.
    // Item 2 is at y 720.
    glm::vec2 Item(int index) const { return {540, 920 - 40 - 80.0f * index}; }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndClosesTheList) {
    EXPECT_EQ(caption->GetText(), "Red");
    Click({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click(Item(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Blue");
    EXPECT_EQ(values, std::vector<int>{2});

    // Clicking beside the list closes it without a choice.
    Click({540, 960});
    Click({100, 1800});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST_F(DropdownTest, ValuesAreClampedAndCanBeSetSilently) {
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->GetText(), "Green");
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-1);
    // 9 became 2 and -1 became 0; the silent 1 left no entry.
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
}
