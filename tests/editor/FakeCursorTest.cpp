/*
 * Drives a cursor component through whole frames of a headless app and checks which of its three
 * cursor objects is shown. Keys and pointer moves are injected into the engine's input, and a step
 * follows before a test looks at the result. The set-up leaves the component active with one frame
 * behind it, which is where both tests start.
 */
#include <vector>

#include <gtest/gtest.h>

#include "editor/FakeCursor.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "platform/SystemCursor.h"

namespace {

// A fake cursor over three cursor objects, the first shown.
class FakeCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = app.GetScene().CreateObject("Fake Cursor");
        // As the scene builds it: hidden, until the game controller shows it.
        object.SetActive(false);
        std::vector<engine::ObjectRef<engine::GameObject>> refs;
        for (int i = 0; i < 3; ++i) {
            cursors.push_back(&app.GetScene().CreateObject("Cursor", &object.transform()));
            refs.emplace_back(cursors.back());
        }
        cursor = &object.AddComponent<FakeCursor>();
        cursor->SetCursors(refs);
        // Activation wakes the component, which has its cursors by now; on an active object it
        // would wake inside AddComponent, before SetCursors.
        object.SetActive(true);
        app.Step();
    }

    // The release has a frame of its own, so pressing the same key twice gives two separate
    // presses.
    void Press(engine::Key key) {
        engine::Input::InjectKeyDown(key);
        app.Step();
        engine::Input::InjectKeyUp(key);
        app.Step();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* object : cursors) shown.push_back(object->ActiveSelf());
        return shown;
    }

    engine::HeadlessApp app;
    std::vector<engine::GameObject*> cursors;
    FakeCursor* cursor = nullptr;
};

TEST_F(FakeCursorTest, KGoesBackAndLForwardRoundTheCursors) {
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    Press(engine::Key::K);
    // Back from 0 wraps to 2; the two steps forward then go from 2 to 0 to 1.
    EXPECT_EQ(cursor->currentCursor, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    Press(engine::Key::L);
    Press(engine::Key::L);
    EXPECT_EQ(cursor->currentCursor, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(FakeCursorTest, ItFollowsTheMouseAndHidesTheSystemPointerWhileEnabled) {
    EXPECT_FALSE(platform::SystemCursor::IsVisible());
    engine::Input::InjectPointerMove({120.0f, 340.0f});
    app.Step();
    EXPECT_EQ(cursor->transform().Position(), glm::vec3(120.0f, 340.0f, 0.0f));

    cursor->gameObject().SetActive(false);
    EXPECT_TRUE(platform::SystemCursor::IsVisible());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "the cursor objects stay as they are";
}

}  // namespace
