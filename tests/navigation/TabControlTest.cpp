/*
 * Drives a tab control on a headless engine and checks which panels show, which tabs accept
 * presses and how often the change events fire. The fixture hangs a toggle-group row and a panel
 * container under the control, hands it two templates, and records two signals: the static
 * TabChanged event as a count and the group's OnChange as a list of indices. Tests build entries,
 * then select, press, disable or clear them, and read the outcome from the entry list. Selecting
 * by index is deferred, so those tests run frames before they check; presses act at once. The last
 * test covers TabItem alone, without a control.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "navigation/TabControl.h"

namespace {

// Empty marker type: Build asks Initialize for components of this type, and the panel template
// puts one on each panel so that none comes back null.
class TabPanel : public engine::Component {};

// A tab control with a row of tab buttons (the toggle group) and a panel container.
class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& row = scene().CreateObject("TabRow", &control.transform());
        group = &row.AddComponent<KorToggleGroup>();
        engine::GameObject& panels = scene().CreateObject("Panels", &control.transform());
        control.SetTabContainer(&row);
        control.SetPanelContainer(&panels);
        control.SetTabPrefab(&tabPrefab);
        // The token is kept because this event is static and needs an explicit removal.
        tabChanged = TabControl::TabChanged.Add([this] { ++tabChangedCount; });
        // The group lives in this fixture's own scene, so this listener is not removed by hand.
        group->OnChange.Add([this](engine::ui::Toggle*, int index) { changes.push_back(index); });
    }
    // The event outlives the fixture. A listener left behind would hold a dangling this and run on
    // the next test's tab change.
    void TearDown() override { TabControl::TabChanged.Remove(tabChanged); }

    engine::Scene& scene() { return app.GetScene(); }
    std::vector<TabPanel*> Build(int count) { return control.Initialize<TabPanel>(count, panelPrefab); }
    // Which panels show, in entry order.
    std::vector<bool> Shown() const {
        // Reads each panel's own active flag, so a result such as {false, true, false} means the
        // second entry's panel is the one switched on.
        std::vector<bool> shown;
        for (const auto& entry : control.GetTabControlEntries()) shown.push_back(entry->Panel->ActiveSelf());
        return shown;
    }
    // Goes through the pointer handler instead of setting the toggle, so that a tab that is not
    // interactable can ignore the press.
    static void Press(engine::ui::Toggle& toggle) {
        engine::ui::PointerEventData data;
        toggle.OnPointerClick(data);
    }

    // Members initialise in declaration order, and the initialiser of control creates an object in
    // this app's scene, so the app has to come first.
    engine::HeadlessApp app;
    engine::ObjectTemplate tabPrefab{"Tab", [](engine::GameObject& tab) {
                                         tab.AddComponent<engine::ui::Toggle>();
                                         tab.AddComponent<engine::ui::LayoutElement>();
                                         tab.AddComponent<TabItem>();
                                     }};
    engine::ObjectTemplate panelPrefab{"Panel",
                                       [](engine::GameObject& panel) { panel.AddComponent<TabPanel>(); }};
    TabControl& control = scene().CreateObject("Tabs").AddComponent<TabControl>();
    KorToggleGroup* group = nullptr;
    engine::EventToken tabChanged{};
    int tabChangedCount = 0;
    std::vector<int> changes;
};

TEST_F(TabControlTest, InitializeBuildsOneTabAndPanelPerCountAndSelectsTheInitialTab) {
    // Set before Build, because the selection already happens inside Initialize: the checks below
    // pass without a single frame being run.
    control.SetInitialTabIndex(1);
    const std::vector<TabPanel*> panels = Build(3);

    ASSERT_EQ(panels.size(), 3u);
    for (size_t i = 0; i < panels.size(); ++i) {
        EXPECT_NE(panels[i], nullptr);
        EXPECT_EQ(control.GetTabControlEntries()[i]->Panel.Get(), &panels[i]->gameObject());
    }
    EXPECT_EQ(control.EntryCount(), 3);
    EXPECT_EQ(group->ToggleList.size(), 3u);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(control.LastTabIndex, 1);
    // Three tabs are built but the event fires once, for the initial selection only.
    EXPECT_EQ(tabChangedCount, 1);
    // The selected tab is made non-interactable, which is what later makes it ignore a second
    // press.
    EXPECT_FALSE(control.GetTabControlEntries()[1]->Tab->Interactable());
    EXPECT_TRUE(control.GetTabControlEntries()[0]->Tab->Interactable());
}

TEST_F(TabControlTest, SelectTabByIndexWaitsOneFixedStepAndWrapsPastTheEnd) {
    struct Case {
        int index;
        int selected;
    };
    // Any index past the end goes to the first tab, not to the remainder: with three tabs, 5
    // selects 0, while 5 % 3 would give 2.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.index);
        Build(3);
        app.Step();  // the group turns its first toggle on when it starts
        // Zeroed after the first frame, so that the events of building and starting are not
        // counted with those of SelectTab.
        tabChangedCount = 0;
        changes.clear();

        control.SelectTab(c.index);
        // Nothing may have happened yet; the selection is carried out during the frames that
        // follow.
        EXPECT_EQ(tabChangedCount, 0);
        app.RunFor(0.1);

        std::vector<bool> expected(3, false);
        expected[c.selected] = true;
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(control.GetActiveTab(), c.selected);
        EXPECT_EQ(control.LastTabIndex, c.selected);
        // The deferred selection, then the toggle's own listener.
        EXPECT_EQ(tabChangedCount, 2);
        // Both passes report the index after wrapping, so the case with index 5 records {0, 0}.
        EXPECT_EQ(changes, (std::vector<int>{c.selected, c.selected}));
        // Empties the control and lets a frame pass, so the next case builds three new entries on
        // the same fixture.
        control.Clear();
        app.Step();
    }
}

TEST_F(TabControlTest, GetActiveTabIsZeroWithNoToggleOn) {
    Build(3);
    group->SetAllTogglesOff();
    // Zero is also the answer when the first tab is active, so a caller cannot tell the two
    // situations apart by this value.
    EXPECT_EQ(control.GetActiveTab(), 0);
}

TEST_F(TabControlTest, PressingAPassiveTabSelectsItAndTheActiveTabIgnoresPresses) {
    Build(3);
    engine::ui::Toggle& second = *control.GetTabControlEntries()[1]->Tab;
    // No frame is run after the press: unlike SelectTab, it switches the panels immediately.
    Press(second);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(second.Interactable());

    tabChangedCount = 0;
    // A second click could otherwise turn the toggle off again and leave no tab selected.
    Press(second);
    EXPECT_TRUE(second.IsOn());
    EXPECT_EQ(tabChangedCount, 0);
}

TEST_F(TabControlTest, AnEnabledEntryComesBackLastAndSelectingByIndexPicksItsToggle) {
    Build(3);
    // Copied, not referenced, because DisableEntry takes the entry out of the list while the test
    // still needs it.
    const TabControl::Entry first = control.GetTabControlEntries()[0];
    control.DisableEntry(0);
    EXPECT_EQ(control.EntryCount(), 2);
    EXPECT_FALSE(first->Tab->gameObject().ActiveSelf());
    EXPECT_FALSE(first->Panel->ActiveSelf());

    control.EnableAllEntries();
    ASSERT_EQ(control.EntryCount(), 3);
    // Entries A, B, C become B, C when A is disabled, and B, C, A when it is enabled again.
    // Indices therefore follow the current list, not the order of creation.
    EXPECT_EQ(control.GetTabControlEntries()[2], first);

    control.SelectTab(2);
    app.RunFor(0.1);
    EXPECT_TRUE(first->Tab->IsOn());
    EXPECT_EQ(control.GetActiveTab(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(TabControlTest, ClearDestroysTabsAndPanels) {
    Build(2);
    // The copied entry survives Clear, so its panel and tab references can be seen to turn empty
    // once their objects are destroyed.
    const TabControl::Entry entry = control.GetTabControlEntries()[0];
    control.Clear();
    EXPECT_EQ(control.EntryCount(), 0);
    EXPECT_TRUE(control.GetTabItems().empty());
    EXPECT_TRUE(group->ToggleList.empty());
    EXPECT_FALSE(entry->Panel);
    EXPECT_FALSE(entry->Tab);
}

TEST_F(TabControlTest, CloseAllHidesEveryPanelAndMakesEveryTabPassive) {
    Build(2);
    control.CloseAll();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    // This includes the tab selected by Build: with nothing open, it has to accept a press again.
    for (const auto& entry : control.GetTabControlEntries()) EXPECT_TRUE(entry->Tab->Interactable());
}

TEST(TabItemTest, ChangeStateSwapsSpritesOrTintsByOption) {
    engine::HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("Tab");
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& layout = object.AddComponent<engine::ui::LayoutElement>();
    auto& item = object.AddComponent<TabItem>();
    auto& background =
        app.GetScene().CreateObject("BG", &object.transform()).AddComponent<engine::ui::Image>();
    auto& icon = app.GetScene().CreateObject("Icon", &object.transform()).AddComponent<engine::ui::Image>();
    // Two separate sprites, told apart by pointer identity, so their having no content does not
    // matter.
    const auto activeSprite = std::make_shared<engine::Sprite>();
    const auto passiveSprite = std::make_shared<engine::Sprite>();
    item.BackgroundImage = &background;
    item.TabIconImage = &icon;
    // All three switches are on, so a single ChangeState call has to update background, icon and
    // width together.
    item.HasTabBGImage = item.HasTabIconImage = item.HasChangeTabSize = true;
    item.BackgroundOptions = TabItem::TransitionOptions::SpriteSwap;
    item.ActiveTabBG = activeSprite;
    item.PassiveTabBG = passiveSprite;
    // The icon tints while the background swaps sprites, which covers both transition options in
    // one pass.
    item.IconOptions = TabItem::TransitionOptions::ColorTint;
    item.ActiveTabIconColor = {1, 0, 0, 1};
    item.PassiveTabIconColor = {0, 0, 1, 1};
    item.ActiveWidth = 120;
    item.PassiveWidth = 80;

    item.ChangeState(true);
    EXPECT_FALSE(toggle.Interactable());
    EXPECT_EQ(background.GetSprite(), activeSprite);
    // Active is pure red and passive pure blue; each checked channel is 0 in the other colour, so
    // a tint that failed to change is noticed.
    EXPECT_EQ(icon.GetColor().r, 1);
    EXPECT_EQ(layout.MinWidth(), 120);

    item.ChangeState(false);
    EXPECT_TRUE(toggle.Interactable());
    EXPECT_EQ(background.GetSprite(), passiveSprite);
    EXPECT_EQ(icon.GetColor().b, 1);
    EXPECT_EQ(layout.MinWidth(), 80);
}

}  // namespace
