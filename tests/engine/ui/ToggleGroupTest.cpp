/*
 * Checks that a toggle group keeps at most one toggle on, and whether the last one may be switched
 * off. Build makes three tabs with a listener each, and the engine must then step once so that the
 * group's start can settle the first state. Clicks go through the fixture to the screen centres of
 * the tabs, and the recorded changes show both what switched and in which order.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine::ui;

class ToggleGroupTest : public test::UiFixture {
protected:
    // Call it once per test, since it appends to the toggles that States and the tests index.
    void Build(bool allowSwitchOff) {
        group = &Root().AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            auto& object = Box("tab", Root(), {-300.0f + 300.0f * i, 0}, {200, 100});
            object.AddComponent<Image>();
            auto& check = Box("check", object, {0, 0}, {50, 50}).AddComponent<Image>();
            auto& toggle = object.AddComponent<Toggle>();
            toggle.SetGraphic(&check);
            toggle.SetGroup(group);
            // The 10 tells toggle 0's two directions apart, since 0 * 1 and 0 * -1 are the same.
            // The index is captured by value, as the loop variable is gone when the listener runs.
            toggle.OnValueChanged.Add(
                [this, i](bool on) { changes.push_back(i * (on ? 1 : -1) + (on ? 10 : -10)); });
            toggles.push_back(&toggle);
        }
    }
    // Offsets of -300, 0 and 300 from the canvas centre at x 540 give 240, 540 and 840.
    glm::vec2 Center(int i) const { return {240.0f + 300.0f * i, 960}; }
    std::vector<bool> States() const { return {toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    // 10 + i when toggle i turns on, -(10 + i) when it turns off.
    std::vector<int> changes;
};

TEST_F(ToggleGroupTest, OneToggleIsOnAtATimeAndTheLastOneStaysOn) {
    Build(false);
    app.Step();  // the group's start turns the first toggle on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(toggles[0]->GetGraphic()->Enabled());
    EXPECT_FALSE(toggles[1]->GetGraphic()->Enabled());

    changes.clear();
    Click(Center(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<int>{-10, 12}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

    changes.clear();
    Click(Center(2));
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(changes.empty());

    // Unlike SetIsOn(false) on the last toggle, this empties the group even though switching off
    // is not allowed.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AGroupAllowingSwitchOffLetsTheLastToggleGo) {
    Build(true);
    app.Step();
    EXPECT_FALSE(group->AnyTogglesOn());
    Click(Center(1));
    Click(Center(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<int>{11, -11}));
}
