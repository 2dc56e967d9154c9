/*
 * Checks when an input action reports that it was performed or canceled as its bindings are
 * pressed and released. The tests enable the fixture's action, inject input, step the app so that
 * the input is handled, and compare the journal filled by the action's two callbacks. All bindings
 * together count as one press: the first to go down performs, and the last to come up cancels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

using engine::Input;
using engine::InputAction;
using engine::InputBinding;
using engine::Key;
using Journal = std::vector<std::string>;

// The action starts with two bindings, a pointer press and the space key, and is left disabled, so
// each test chooses when it begins to listen. The callbacks are added in the constructor body,
// when the journal they write to already exists.
class InputActionTest : public ::testing::Test {
protected:
    InputActionTest() : press("Press", {InputBinding::PointerPress(), InputBinding::KeyPress(Key::Space)}) {
        press.Performed.Add([this] { journal.push_back("performed"); });
        press.Canceled.Add([this] { journal.push_back("canceled"); });
    }
    engine::HeadlessApp app;
    InputAction press;
    Journal journal;
};

TEST_F(InputActionTest, APressPerformsAndTheReleaseCancels) {
    press.Enable();
    Input::InjectPointerDown({540, 1500});
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
    EXPECT_TRUE(press.IsPressed());
    // Moving while held must add nothing to the journal, which ends with just the press and the
    // release.
    Input::InjectPointerMove({600, 1400});
    app.Step();
    Input::InjectPointerUp({600, 1400});
    app.Step();
    EXPECT_EQ(journal, (Journal{"performed", "canceled"}));

    // A tap within one frame still gives both, in order.
    journal.clear();
    Input::InjectPointerDown({1, 1}, 7);
    Input::InjectPointerUp({1, 1}, 7);
    app.Step();
    EXPECT_EQ(journal, (Journal{"performed", "canceled"}));
}

TEST_F(InputActionTest, TwoBindingsHeldTogetherCancelOnlyWhenBothAreReleased) {
    press.Enable();
    Input::InjectKeyDown(Key::Space);
    Input::InjectPointerDown({5, 5});
    // Space is released in the same frame, but the pointer went down before that and still holds
    // the action, so no cancel may follow yet.
    Input::InjectKeyUp(Key::Space);
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
    Input::InjectPointerUp({5, 5});
    // Escape is not bound, so pressing it alongside the pointer's release must neither perform the
    // action nor keep it held.
    Input::InjectKeyDown(Key::Escape);
    app.Step();
    EXPECT_EQ(journal, (Journal{"performed", "canceled"}));
}

TEST_F(InputActionTest, ADisabledActionRaisesNothingAndForgetsItsPress) {
    Input::InjectPointerDown({5, 5});
    app.Step();
    EXPECT_TRUE(journal.empty());

    press.Enable();
    Input::InjectPointerUp({5, 5});  // the press happened before the action listened
    Input::InjectPointerDown({5, 5});
    app.Step();
    // Disabling during a press drops it without raising a cancel, and the release that follows
    // goes unheard, so the journal keeps its single entry.
    press.Disable();
    EXPECT_FALSE(press.IsPressed());
    Input::InjectPointerUp({5, 5});
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
}

// A control presses at the press point and lets go only below the release point; other controls and
// a stick's direction do not matter, only how far it is pushed.
TEST_F(InputActionTest, AControlPressesAtThePressPointAndLetsGoBelowTheReleasePoint) {
    press.AddBinding(InputBinding::ControlPress(engine::controls::GamepadRightTrigger));
    press.AddBinding(InputBinding::ControlPress("<Gamepad>/leftStick"));
    press.Enable();
    // One injected value with the entries expected from its frame alone: the journal is cleared
    // before each step, while the pressed state carries over from one step to the next.
    struct Step {
        const char* control;
        glm::vec2 value;
        Journal expected;
    };
    const char* trigger = engine::controls::GamepadRightTrigger;
    // 0.49 is too little and 0.5 performs. 0.4 is still held, 1.0 does not perform twice, the
    // joystick trigger is not bound here, and 0.37 cancels. The stick at (-0.3, -0.4) is pushed by
    // sqrt(0.09 + 0.16) = 0.5 and performs; at 0.3 it cancels.
    for (const Step& step :
         {Step{trigger, {0.49f, 0}, {}}, Step{trigger, {0.5f, 0}, {"performed"}},
          Step{trigger, {0.4f, 0}, {}}, Step{trigger, {1.0f, 0}, {}},
          Step{"<Joystick>/trigger", {0.0f, 0}, {}}, Step{trigger, {0.37f, 0}, {"canceled"}},
          Step{"<Gamepad>/leftStick", {-0.3f, -0.4f}, {"performed"}},
          Step{"<Gamepad>/leftStick", {0.0f, 0.3f}, {"canceled"}}}) {
        journal.clear();
        Input::InjectControl(step.control, step.value);
        app.Step();
        EXPECT_EQ(journal, step.expected) << step.control << " at " << step.value.x << ", " << step.value.y;
    }
    // The raw value stays readable after the action has canceled, and a control that never
    // reported anything reads as zero.
    EXPECT_EQ(Input::ControlValue(trigger), glm::vec2(0.37f, 0.0f));
    EXPECT_EQ(Input::ControlValue("<Gamepad>/buttonSouth"), glm::vec2(0.0f));
}

TEST_F(InputActionTest, AControlAndThePointerHeldTogetherCancelOnce) {
    press.AddBinding(InputBinding::ControlPress(engine::controls::JoystickTrigger));
    press.Enable();
    Input::InjectControl(engine::controls::JoystickTrigger, {1, 0});
    Input::InjectPointerDown({5, 5});
    // The trigger lets go in the frame in which the pointer went down; their holds overlap, so the
    // action sees one long press.
    Input::InjectControl(engine::controls::JoystickTrigger, {0, 0});
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
    Input::InjectPointerUp({5, 5});
    app.Step();
    EXPECT_EQ(journal, (Journal{"performed", "canceled"}));

    journal.clear();
    Input::InjectControl(engine::controls::JoystickTrigger, {1, 0});
    app.Step();
    press.Disable();
    press.Enable();
    // The trigger's return to zero finds no press to end, so no cancel joins the journal.
    Input::InjectControl(engine::controls::JoystickTrigger, {0, 0});
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"}) << "disabling forgot the held trigger";
}
