#include <cstdint>
#include <string>

#include <SDL_scancode.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include "WindowSession.h"
#include "economy/shop/SpecialOfferElement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/console/DebugConsoleWindow.h"

namespace {

const int kFramesASecond = engine::Time::FramesFor(1.0, engine::Time::kFixedStepSeconds);

// A new player's main menu left alone in the window: of all it shows, only the special offer's
// countdown moves, once a second.
class StillScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(session.StartGame("{}", error)) << error;
        const SpecialOfferElement* offer =
            session.GetEngine().GetScene().FindObjectOfType<SpecialOfferElement>();
        ASSERT_NE(offer, nullptr);
        countdown = offer->_timerText.Get();
        ASSERT_NE(countdown, nullptr);
        ASSERT_TRUE(countdown->gameObject().ActiveInHierarchy())
            << "the special offer counts down on the menu";
    }
    // Steps until the countdown has just changed, so that it stands still for most of a second.
    void StepPastATick() {
        const std::string shown = countdown->GetText();
        for (int frame = 0; frame <= kFramesASecond && countdown->GetText() == shown; ++frame) session.Step();
        ASSERT_NE(countdown->GetText(), shown) << "the countdown stood still for a second";
    }

    WindowSession session;
    const engine::ui::Text* countdown = nullptr;
};

TEST_F(StillScreen, TheMainMenuPresentsAFrameOnlyWhenItsCountdownChanges) {
    const std::uint64_t presented = session.PresentedFrames();
    std::string shown = countdown->GetText();
    std::uint64_t changes = 0;
    for (int frame = 0; frame < kFramesASecond; ++frame) {
        session.Step();
        if (countdown->GetText() == shown) continue;
        shown = countdown->GetText();
        ++changes;
    }
    EXPECT_GE(changes, 1u) << "the countdown stood still for a second";
    EXPECT_EQ(session.PresentedFrames() - presented, changes);
}

// Exposed, resized or focused, the window may have lost what it showed: the next frame is shown
// again though nothing in it changed, and the one after is not.
TEST_F(StillScreen, AWindowEventBringsOneRedraw) {
    ASSERT_NO_FATAL_FAILURE(StepPastATick());
    for (const SDL_WindowEventID kind :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        const std::uint64_t presented = session.PresentedFrames();
        session.WindowEvent(kind);
        session.Step();
        EXPECT_EQ(session.PresentedFrames() - presented, 1u) << "window event " << int(kind);
        session.Step();
        EXPECT_EQ(session.PresentedFrames() - presented, 1u) << "after window event " << int(kind);
    }
}

// The debug console draws itself straight into the window and cannot be compared: while it is open,
// every frame is shown; once it closes, one more frame takes it off and the menu is still again.
TEST_F(StillScreen, EveryFrameIsShownWhileTheDebugConsoleIsOpen) {
    platform::DebugConsoleWindow* console = session.Console();
    ASSERT_NE(console, nullptr);
    session.PressKey(SDL_SCANCODE_GRAVE, "`");
    session.Step();
    ASSERT_TRUE(console->IsOpen());

    const std::uint64_t open = session.PresentedFrames();
    session.Step(kFramesASecond);
    EXPECT_EQ(session.PresentedFrames() - open, static_cast<std::uint64_t>(kFramesASecond));

    const std::uint64_t beforeClosing = session.PresentedFrames();
    session.PressKey(SDL_SCANCODE_GRAVE, "`");
    session.Step();
    ASSERT_FALSE(console->IsOpen());
    EXPECT_EQ(session.PresentedFrames() - beforeClosing, 1u) << "the frame that takes the console off";
    ASSERT_NO_FATAL_FAILURE(StepPastATick());
    const std::uint64_t closed = session.PresentedFrames();
    session.Step(kFramesASecond / 2);
    EXPECT_EQ(session.PresentedFrames(), closed) << "the menu is still again once the console closed";
}

}  // namespace
