/*
 * Checks that typed dropdowns translate the index chosen in the UI control into the value of the
 * matching option. The control and the typed component sit on the same object; the option list is
 * given to the component, pushed to the control by InspectorOptionsChanged, and choices come back
 * through ValueChanged. The later tests take away the control or some of the options and expect a
 * logged error and a null selection.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Dropdown.h"
#include "navigation/FloatDropdown.h"
#include "navigation/IntegerDropdown.h"
#include "support/LogCapture.h"

namespace {

class DropdownValueTest : public ::testing::Test {
protected:
    engine::GameObject& Object(const char* name) { return app.GetScene().CreateObject(name); }
    // Values are ten times the one-based position, giving 10, 20 and 30, so an index reported by
    // mistake cannot pass for a value.
    static std::vector<IntegerOption> Sizes() {
        std::vector<IntegerOption> options(3);
        const char* texts[] = {"Small", "Medium", "Large"};
        for (int i = 0; i < 3; ++i) {
            options[i].Text = texts[i];
            options[i].Value = (i + 1) * 10;
        }
        return options;
    }

    // Constructed before the app and destroyed after it, so messages from the app's start and
    // teardown are captured too.
    test::LogCapture log;
    engine::HeadlessApp app;
};

TEST_F(DropdownValueTest, AChoiceIsReportedAsTheOptionsValue) {
    engine::GameObject& object = Object("Size");
    auto& control = object.AddComponent<engine::ui::Dropdown>();
    auto& dropdown = object.AddComponent<IntegerDropdown>();
    dropdown.SetOptions(Sizes());
    // Copies the option texts into the control; the next two expectations read them back from
    // there.
    dropdown.InspectorOptionsChanged();
    ASSERT_EQ(control.Options().size(), 3u);
    EXPECT_EQ(control.Options()[1].text, "Medium");
    std::vector<int> values;
    dropdown.ValueChanged.Add([&](int value) { values.push_back(value); });

    // Index 2 is the third option, so listeners receive 30.
    control.SetValue(2);
    EXPECT_EQ(values, std::vector<int>{30});
    ASSERT_NE(dropdown.SelectedOption(), nullptr);
    EXPECT_EQ(dropdown.SelectedOption()->Value, 30);

    // Moves the control and the selected option to index 1, yet the recorded values must still
    // hold just the earlier 30.
    dropdown.SelectWithoutNotify(1);
    EXPECT_EQ(control.Value(), 1);
    EXPECT_EQ(dropdown.SelectedOption()->Text, "Medium");
    EXPECT_EQ(values, std::vector<int>{30});
}

TEST_F(DropdownValueTest, AFloatDropdownReportsFloats) {
    engine::GameObject& object = Object("Speed");
    auto& control = object.AddComponent<engine::ui::Dropdown>();
    auto& dropdown = object.AddComponent<FloatDropdown>();
    std::vector<FloatOption> options(2);
    options[0].Text = "Slow";
    options[0].Value = 0.5f;
    options[1].Text = "Fast";
    options[1].Value = 2.5f;
    dropdown.SetOptions(options);
    dropdown.InspectorOptionsChanged();
    float reported = 0;
    dropdown.ValueChanged.Add([&](float value) { reported = value; });
    control.SetValue(1);
    // Exact comparison is fine here: 2.5 has an exact binary form and is passed on without
    // arithmetic.
    EXPECT_EQ(reported, 2.5f);
}

TEST_F(DropdownValueTest, WithoutADropdownOnItsObjectTheSelectionIsAClearError) {
    auto& dropdown = Object("Lonely").AddComponent<IntegerDropdown>();
    dropdown.SetOptions(Sizes());
    EXPECT_EQ(dropdown.SelectedOption(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "The dropdown component is missing on Lonely"));
    // No expectation follows these two calls; they merely have to return when there is no control
    // to act on.
    dropdown.SelectWithoutNotify(1);
    dropdown.InspectorOptionsChanged();
}

TEST_F(DropdownValueTest, AChoiceWithoutAnOptionIsAClearError) {
    engine::GameObject& object = Object("Short");
    auto& control = object.AddComponent<engine::ui::Dropdown>();
    auto& dropdown = object.AddComponent<IntegerDropdown>();
    // The control offers three entries while the component knows one, so index 2 has no option
    // behind it. No value may be reported, and the error names both the index and the object.
    control.SetOptions({{"A"}, {"B"}, {"C"}});
    dropdown.SetOptions({Sizes()[0]});
    std::vector<int> values;
    dropdown.ValueChanged.Add([&](int value) { values.push_back(value); });

    control.SetValue(2);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(dropdown.SelectedOption(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "No option 2 in the dropdown of Short"));
}

}  // namespace
