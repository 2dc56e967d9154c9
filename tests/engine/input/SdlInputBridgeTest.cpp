/*
 * Checks how single SDL events are translated into the engine's input events, or into an empty
 * result when they are to be ignored. Each test fills a zeroed SDL_Event with just the fields that
 * matter, passes it to Translate with the window and pixel sizes, and inspects what comes back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInputBridge.h"

using engine::InputEventType;
using engine::SdlInputBridge;

namespace {

// A 540 x 960 window drawn at twice its size, as on a high-DPI screen.
const glm::vec2 kWindow{540, 960};
const glm::vec2 kPixels{1080, 1920};

}  // namespace

TEST(SdlInputBridge, MouseAndFingersBecomePixelsFromTheBottomLeft) {
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 100;
    mouse.button.y = 160;
    auto pressed = SdlInputBridge::Translate(mouse, kWindow, kPixels);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->type, InputEventType::PointerDown);
    // Window units are doubled and y is turned around: x = 100 x 2 = 200 and y = 1920 - 160 x 2 =
    // 1600.
    EXPECT_EQ(pressed->position, glm::vec2(200, 1600));
    EXPECT_EQ(pressed->pointerId, 0);

    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, also from the top: 0.25 x 1080 = 270
    // and (1 - 0.75) x 1920 = 480.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    auto lifted = SdlInputBridge::Translate(finger, kWindow, kPixels);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->type, InputEventType::PointerUp);
    EXPECT_EQ(lifted->position, glm::vec2(270, 480));
    // Id 0 belongs to the mouse, so a finger needs another one to be told apart from it.
    EXPECT_NE(lifted->pointerId, 0);
}

TEST(SdlInputBridge, KeysAndTextPassButTouchEchoesAndRepeatsDoNot) {
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;
    auto key = SdlInputBridge::Translate(back, kWindow, kPixels);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, engine::Key::Escape);
    // A key held down sends further key-down events marked as repeats; dropping them keeps one
    // press one event.
    back.key.repeat = 1;
    EXPECT_FALSE(SdlInputBridge::Translate(back, kWindow, kPixels));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ü", sizeof(text.text.text));
    EXPECT_EQ(SdlInputBridge::Translate(text, kWindow, kPixels)->text, "ü");

    // SDL can report a touch a second time as a mouse event, marked with SDL_TOUCH_MOUSEID.
    // Dropping that echo keeps a tap from counting as two pointers.
    SDL_Event echo{};
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.button = SDL_BUTTON_LEFT;
    echo.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(SdlInputBridge::Translate(echo, kWindow, kPixels));
}

// A controller's right trigger and a plain joystick's first button become the controls the game binds.
TEST(SdlInputBridge, TheRightTriggerAndAJoysticksTriggerBecomeControls) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 32767;
    auto pulled = SdlInputBridge::Translate(axis, kWindow, kPixels);
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->type, InputEventType::ControlValue);
    EXPECT_EQ(pulled->control, "<Gamepad>/rightTrigger");
    EXPECT_EQ(pulled->value, glm::vec2(1.0f, 0.0f));
    // The full pull is 32767, so 16384 comes out just above a half, hence the tolerance.
    axis.caxis.value = 16384;
    EXPECT_NEAR(SdlInputBridge::Translate(axis, kWindow, kPixels)->value.x, 0.5f, 1e-3f);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    EXPECT_FALSE(SdlInputBridge::Translate(axis, kWindow, kPixels)) << "the left trigger is not bound";

    SDL_Event button{};
    button.type = SDL_JOYBUTTONDOWN;
    button.jbutton.button = 0;
    auto down = SdlInputBridge::Translate(button, kWindow, kPixels);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->control, "<Joystick>/trigger");
    EXPECT_EQ(down->value, glm::vec2(1.0f, 0.0f));
    // Letting go is an event of its own with the value 0, not an empty result; the empty result is
    // for a button that is not translated, such as button 1.
    button.type = SDL_JOYBUTTONUP;
    EXPECT_EQ(SdlInputBridge::Translate(button, kWindow, kPixels)->value, glm::vec2(0.0f));
    button.jbutton.button = 1;
    EXPECT_FALSE(SdlInputBridge::Translate(button, kWindow, kPixels));
}
