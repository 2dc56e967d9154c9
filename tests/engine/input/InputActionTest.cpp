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
    Input::InjectKeyUp(Key::Space);
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
    Input::InjectPointerUp({5, 5});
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
    press.Disable();
    EXPECT_FALSE(press.IsPressed());
    Input::InjectPointerUp({5, 5});
    app.Step();
    EXPECT_EQ(journal, Journal{"performed"});
}
