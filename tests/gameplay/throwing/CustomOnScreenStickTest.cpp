/*
 * Drives an on-screen stick with injected pointer events and compares two results: where the knob
 * is drawn and what value the gamepad control receives. Both come from one offset, limited to the
 * movement range; the knob adds it to its rest position, and the control gets it divided by the
 * range.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "gameplay/throwing/CustomOnScreenStick.h"

namespace {

constexpr const char* kControl = "<Gamepad>/leftStick";

// A stick at rest 100 units right of its parent's centre (the screen's centre), range 50.
class CustomOnScreenStickTest : public test::UiFixture {
protected:
    CustomOnScreenStickTest() {
        engine::GameObject& area = Box("Stick Area", Root(), {0, 0}, {1080, 1920});
        engine::GameObject& knob = Box("Knob", area, kRest, {80, 80});
        knob.AddComponent<engine::ui::Image>();
        stick = &knob.AddComponent<CustomOnScreenStick>();
        stick->setControlPathInternal(kControl);
        app.Step();
    }

    glm::vec2 KnobPosition() const {
        return stick->gameObject().GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    }
    glm::vec2 Sent() { return engine::Input::ControlValue(kControl); }

    static constexpr glm::vec2 kCentre{540, 960};
    static constexpr glm::vec2 kRest{100, 0};
    CustomOnScreenStick* stick = nullptr;
};

TEST_F(CustomOnScreenStickTest, ThePressMovesTheKnobToThePressPointAndADragCountsFromThere) {
    EXPECT_EQ(stick->movementRange(), 50.0f);
    // The press lands on the knob, 130 right and 40 up of the parent's centre: clamped to 50.
    const glm::vec2 press = kCentre + glm::vec2(130, 40);
    // In screen units this is (670, 1000); the knob is centred at (640, 960) and 80 wide and high,
    // so the point is just on it.
    engine::Input::InjectPointerDown(press);
    app.Step();
    // The offset (130, 40) is about 136 long, so it shrinks to about (47.8, 14.7). It is measured
    // from the parent's centre but added to the rest position.
    const glm::vec2 clamped = glm::normalize(glm::vec2(130, 40)) * 50.0f;
    EXPECT_NEAR(glm::distance(KnobPosition(), kRest + clamped), 0.0f, 1e-3f);
    // A further frame passes before the control is read, as after each drag below.
    app.Step();
    EXPECT_NEAR(glm::distance(Sent(), clamped / 50.0f), 0.0f, 1e-4f);

    // Here by is the pointer's way from the press point and offset the knob's way from rest. (-30,
    // -40) is exactly 50 long and stays as it is; (0, -200) is cut to (0, -50).
    struct Drag {
        glm::vec2 by;
        glm::vec2 offset;
    };
    for (const Drag& drag :
         {Drag{{0, 20}, {0, 20}}, Drag{{-30, -40}, {-30, -40}}, Drag{{0, -200}, {0, -50}}}) {
        engine::Input::InjectPointerMove(press + drag.by);
        app.Step();
        app.Step();
        EXPECT_NEAR(glm::distance(KnobPosition(), kRest + drag.offset), 0.0f, 1e-3f)
            << drag.by.x << ", " << drag.by.y;
        EXPECT_NEAR(glm::distance(Sent(), drag.offset / 50.0f), 0.0f, 1e-4f)
            << drag.by.x << ", " << drag.by.y;
    }

    engine::Input::InjectPointerUp(press);
    app.Step();
    app.Step();
    EXPECT_EQ(KnobPosition(), kRest);
    EXPECT_EQ(Sent(), glm::vec2(0.0f));
}

}  // namespace
