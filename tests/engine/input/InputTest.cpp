/*
 * Checks the input state that game code polls: what is held, and what went down, came up or was
 * typed in the current frame. Injected events take effect only when Step starts a frame, so the
 * tests inject, step and then ask.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;

TEST(Input, PointerAndKeysReportWhatChangedThisFrameAndWhatIsHeld) {
    engine::HeadlessApp app;
    Input::InjectPointerDown({100, 200});
    Input::InjectKeyDown(Key::Space);
    Input::InjectText("hé");
    EXPECT_FALSE(Input::PointerHeld());  // applied only when the frame starts
    app.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::TypedText(), "hé");
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::InjectPointerMove({150, 250});
    app.Step();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(150, 250));
    // The down flag and the typed text last for one frame, while the held state goes on until the
    // release.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::TypedText(), "");

    Input::InjectPointerUp({160, 260});
    Input::InjectKeyUp(Key::Space);
    app.Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST(Input, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    engine::HeadlessApp app;
    // The same two fingers are played with the setting off and then on; both are lifted after each
    // pass so that the next begins with nothing held. The position follows the first finger either
    // way, and only the touch count differs.
    for (bool multiTouch : {false, true}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Input::InjectPointerDown({10, 10}, 1);
        Input::InjectPointerDown({500, 500}, 2);
        Input::InjectPointerMove({600, 600}, 2);
        app.Step();
        EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
        Input::InjectPointerUp({10, 10}, 1);
        Input::InjectPointerUp({600, 600}, 2);
        app.Step();
        EXPECT_FALSE(Input::PointerHeld());
    }
}
