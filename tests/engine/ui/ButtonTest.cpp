/*
 * Checks that a button runs its click listeners, and when it holds them back. A pointer click at
 * the screen's centre and a direct call to Click must have the same effect. Counters raised by the
 * listeners carry the result, so the expected totals build up through a test.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine::ui;

class ButtonTest : public test::UiFixture {};

TEST_F(ButtonTest, ListenersCanBeAddedRemovedAndClearedAndClickIsProgrammatic) {
    auto& object = Box("button", Root(), {0, 0}, {300, 150});
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    int first = 0, second = 0;
    const auto token = button.OnClick.Add([&] { ++first; });
    button.OnClick.Add([&] { ++second; });

    Click({540, 960});
    button.Click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);

    button.OnClick.Remove(token);
    button.Click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);

    button.OnClick.Clear();
    Click({540, 960});
    EXPECT_EQ(second, 3);
}

TEST_F(ButtonTest, NotInteractableButtonsIgnoreClicks) {
    auto& object = Box("button", Root(), {0, 0}, {300, 150});
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });

    button.SetInteractable(false);
    Click({540, 960});
    button.Click();
    EXPECT_EQ(clicks, 0);

    // The button's own flag is on again, so the group on its parent is now the one thing that
    // stops the click.
    button.SetInteractable(true);
    auto& group = Root().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Click({540, 960});
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    Click({540, 960});
    EXPECT_EQ(clicks, 1);
}
