/*
 * Checks which presses count as throw presses. The fixture lays out a button with a caption, a
 * plain picture and an empty area, then counts how often the Press action is performed and
 * cancelled. Where a pointer press starts decides: one that starts on an interactable element
 * belongs to the UI, and its release is ignored too. Press and Release each run a frame, so the
 * action has seen the event before a test reads the counters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "gameplay/throwing/PlayerInput.h"

using engine::ui::EventSystem;

namespace {

class PlayerInputTest : public test::UiFixture {
protected:
    PlayerInputTest() {
        engine::GameObject& object = Box("Button", Root(), {0, 0}, {300, 150});
        object.AddComponent<engine::ui::Image>();
        button = &object.AddComponent<engine::ui::Button>();
        // A caption on the button: a hit on it is a hit on the button.
        Box("Caption", object, {0, 0}, {100, 50}).AddComponent<engine::ui::Image>();
        Box("Picture", Root(), {0, 400}, {300, 150}).AddComponent<engine::ui::Image>();
        input.Enable();
        pressed = engine::Subscription(input.Press.Performed, [this] { ++presses; });
        released = engine::Subscription(input.Press.Canceled, [this] { ++releases; });
    }

    void Press(glm::vec2 at) {
        engine::Input::InjectPointerDown(at);
        app.Step();
    }
    void Release(glm::vec2 at) {
        engine::Input::InjectPointerUp(at);
        app.Step();
    }

    static constexpr glm::vec2 kOnButton{540, 960};
    static constexpr glm::vec2 kOnPicture{540, 1360};
    static constexpr glm::vec2 kOnNothing{540, 300};

    engine::ui::Button* button = nullptr;
    PlayerInput input;
    int presses = 0;
    int releases = 0;
    engine::Subscription pressed;
    engine::Subscription released;
};

TEST_F(PlayerInputTest, TheQueryFindsInteractableElementsOnly) {
    app.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverInteractable(kOnButton));
    // The caption spans x 490 to 590 and the button 390 to 690, so x 660 hits the button alone.
    EXPECT_TRUE(EventSystem::IsPointerOverInteractable(kOnButton + glm::vec2(120, 0)))
        << "beside the caption";
    EXPECT_FALSE(EventSystem::IsPointerOverInteractable(kOnPicture));
    EXPECT_FALSE(EventSystem::IsPointerOverInteractable(kOnNothing));
    button->SetInteractable(false);
    EXPECT_FALSE(EventSystem::IsPointerOverInteractable(kOnButton));
}

TEST_F(PlayerInputTest, APressOnAButtonIsNotAThrowPressAndItsReleaseIsNotEither) {
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    Press(kOnButton);
    // Letting go away from the button gives no click, which is why the two presses on it make one
    // click in all.
    Release(kOnNothing);
    Press(kOnButton);
    Release(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 0);

    Press(kOnPicture);
    Release(kOnButton);
    // The counters run on through the test, so each later expectation includes the presses before
    // it.
    EXPECT_EQ(presses, 1) << "only where the press starts counts";
    EXPECT_EQ(releases, 1);

    // A button that cannot be used no longer claims the press, so the same spot now starts a throw
    // press.
    button->SetInteractable(false);
    Press(kOnButton);
    Release(kOnButton);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(PlayerInputTest, DisablingDropsTheRunningPress) {
    Press(kOnNothing);
    input.Disable();
    input.Enable();
    Release(kOnNothing);
    EXPECT_EQ(presses, 1);
    // Disabling forgets the press without raising Canceled, and the later release finds no press
    // to end.
    EXPECT_EQ(releases, 0);
}

// The right trigger of a game controller and a joystick's trigger hold Press as the pointer does; held
// together they make one press.
TEST_F(PlayerInputTest, ControllerTriggersHoldPressWithThePointer) {
    for (const char* trigger : {engine::controls::GamepadRightTrigger, engine::controls::JoystickTrigger}) {
        presses = releases = 0;
        // The first component carries the trigger: 1 is held, 0 is let go.
        engine::Input::InjectControl(trigger, {1, 0});
        app.Step();
        EXPECT_EQ(presses, 1) << trigger;
        // The pointer joins while the trigger is held, so no second press is counted; only when
        // the last of the two lets go is Press cancelled.
        Press(kOnNothing);
        engine::Input::InjectControl(trigger, {0, 0});
        app.Step();
        EXPECT_EQ(releases, 0) << trigger << ": the pointer still holds";
        Release(kOnNothing);
        EXPECT_EQ(presses, 1) << trigger;
        EXPECT_EQ(releases, 1) << trigger;
    }
    engine::Input::InjectControl(engine::controls::GamepadRightTrigger, {1, 0});
    app.Step();
    input.Disable();
    input.Enable();
    engine::Input::InjectControl(engine::controls::GamepadRightTrigger, {0, 0});
    app.Step();
    // The 1 is left over from the last round of the loop; a release raised after enabling again
    // would make it 2.
    EXPECT_EQ(releases, 1) << "disabling forgot the held trigger";
}

}  // namespace
