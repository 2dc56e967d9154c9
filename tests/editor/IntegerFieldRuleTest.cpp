/*
 * Runs a table of typed texts through the integer rule and checks whether each was taken, which
 * number came out and what text the field was left with.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/IntegerFieldRule.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/ui/InputField.h"

TEST(IntegerFieldRule, ReadsDigitsRefusesLettersOfAnyScriptAndKeepsTheFieldToWhatItTook) {
    struct Case {
        std::string typed;
        bool accepted;
        std::int32_t number;
        std::string fieldAfter;
    };
    // A minus sign or a point is dropped, so "3.5" gives 35, while a letter or a value past
    // 2147483647 refuses the whole text. One 3 has a literal of its own because the hex escape
    // before it would swallow it as a further digit.
    const std::vector<Case> cases = {
        {"25", true, 25, "25"},
        {"12a", false, 7, "12a"},
        {"1-2", true, 12, "12"},
        {"-", true, 0, ""},
        {"", true, 0, ""},
        {"  ", true, 0, "  "},
        {"3.5", true, 35, "35"},
        {"\xce\xa9"
         "3",
         false, 7,
         "\xce\xa9"
         "3"},
        {"4\xe2\x82\xac", true, 4, "4"},
        {"2147483647", true, 2147483647, "2147483647"},
        {"2147483648", false, 7, "2147483648"},
    };
    engine::HeadlessApp app;
    auto& field = app.GetScene().CreateObject("Field").AddComponent<engine::ui::InputField>();
    for (const Case& c : cases) {
        field.SetTextWithoutNotify(c.typed);
        // No accepted case yields 7, so finding it afterwards shows that a refusal left the number
        // alone.
        std::int32_t number = 7;
        EXPECT_EQ(IntegerFieldRule::Apply(&field, c.typed, number), c.accepted) << c.typed;
        EXPECT_EQ(number, c.number) << c.typed;
        EXPECT_EQ(field.GetText(), c.fieldAfter) << c.typed;
    }
}
