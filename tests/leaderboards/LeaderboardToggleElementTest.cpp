/*
 * Switches a toggle on and then off and checks how the element changes its background object and
 * caption. The test itself forwards the toggle's value change to the element, which then reports
 * through a class-wide event that the test counts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "leaderboards/LeaderboardToggleElement.h"

namespace {

TEST(LeaderboardToggleElement, OnItGrowsAndShowsItsBackgroundOffItFadesAndShrinks) {
    engine::HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("Toggle");
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    engine::GameObject& background = app.GetScene().CreateObject("Background", &object.transform());
    auto& text = app.GetScene().CreateObject("Caption", &object.transform()).AddComponent<engine::ui::Text>();
    // The starting alpha of 0.8 is neither 1.0 nor 0.5, so both later alpha checks need the
    // element to have written the value.
    text.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    auto& element = object.AddComponent<LeaderboardToggleElement>();
    element.SetSceneValues(&background, &text, &toggle);
    toggle.OnValueChanged.Add([&](bool) { element.ToggleClicked(); });
    int clicks = 0;
    bool lastState = false;
    // Declared after the variables its handler writes, so it is destroyed before them. The event
    // belongs to the class, hence the check of which element sent it.
    const engine::Subscription clicked(LeaderboardToggleElement::Clicked,
                                       [&](LeaderboardToggleElement& from, bool on) {
                                           EXPECT_EQ(&from, &element);
                                           ++clicks;
                                           lastState = on;
                                       });
    app.Step();

    toggle.SetIsOn(true);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_EQ(text.FontSize(), LeaderboardToggleElement::kOnFontSize);
    EXPECT_EQ(text.GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(text.GetColor().b, 0.6f) << "the colour it started with";
    EXPECT_TRUE(lastState);

    toggle.SetIsOn(false);
    EXPECT_FALSE(background.ActiveSelf());
    EXPECT_EQ(text.FontSize(), LeaderboardToggleElement::kOffFontSize);
    EXPECT_EQ(text.GetColor().a, 0.5f);
    EXPECT_FALSE(lastState);
    // Two changes give two events, so neither the set-up nor the first frame raised one.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
