#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL_scancode.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include "WindowSession.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/EnergyElement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/console/DebugConsoleWindow.h"

namespace {

const int kFramesASecond = engine::Time::FramesFor(1.0, engine::Time::kFixedStepSeconds);

// The countdown's text and the frame that shows it may be up to this many frames apart: a frame is
// shown only within that many frames of a change of the countdown, and each change within them.
constexpr size_t kLagFrames = 2;

// Frame by frame: whether the countdown's text changed and whether a frame was shown.
struct Watch {
    std::vector<bool> ticked, shown;
};

// The main menu left alone in the window once a new player has used one energy: of all it shows,
// only the energy's countdown to the next unit moves, once a second.
class StillScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(session.StartGame("{}", error)) << error;
        EnergyController* energyController = EnergyController::Instance();
        ASSERT_NE(energyController, nullptr);
        energyController->UseEnergy();
        session.Step(2);
        const EnergyElement* energy = session.GetEngine().GetScene().FindObjectOfType<EnergyElement>();
        ASSERT_NE(energy, nullptr);
        std::string shown;
        for (const engine::ui::Text* text :
             energy->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
            shown += " \"" + text->GetText() + "\"";
            if (text->GetText().find(':') != std::string::npos) countdown = text;
        }
        ASSERT_NE(countdown, nullptr) << "the energy counts down on the menu; it shows" << shown;
    }
    Watch StepWatching(int frames) {
        Watch watch;
        for (int frame = 0; frame < frames; ++frame) {
            const std::string text = countdown->GetText();
            const std::uint64_t presented = session.PresentedFrames();
            session.Step();
            watch.ticked.push_back(countdown->GetText() != text);
            watch.shown.push_back(session.PresentedFrames() != presented);
        }
        return watch;
    }
    // Runs frames until a few in a row neither changed the countdown nor were shown, so that the
    // next frame has nothing left to show.
    void StepToAStillFrame() {
        size_t still = 0;
        for (int frame = 0; frame < 2 * kFramesASecond && still <= kLagFrames; ++frame) {
            const Watch one = StepWatching(1);
            still = one.ticked[0] || one.shown[0] ? 0 : still + 1;
        }
        ASSERT_GT(still, kLagFrames) << "the menu never stood still";
    }

    WindowSession session;
    const engine::ui::Text* countdown = nullptr;
};

// Each frame shown follows a change within the lag, and each change is shown within it.
void ExpectShownOnlyForChanges(const Watch& watch) {
    const size_t frames = watch.shown.size();
    std::string trace;
    for (size_t i = 0; i < frames; ++i)
        trace += watch.ticked[i] ? (watch.shown[i] ? 'B' : 't') : (watch.shown[i] ? 's' : '.');
    SCOPED_TRACE("frames (t: the countdown changed, s: a frame was shown, B: both): " + trace);
    // Whether any of the frames from first to last (both within the watch) is marked.
    const auto any = [](const std::vector<bool>& marks, size_t first, size_t last) {
        for (size_t i = first; i <= last && i < marks.size(); ++i)
            if (marks[i]) return true;
        return false;
    };
    for (size_t i = 0; i < frames; ++i) {
        if (watch.shown[i]) {
            const bool changed = any(watch.ticked, i >= kLagFrames ? i - kLagFrames : 0, i);
            EXPECT_TRUE(changed) << "frame " << i << " shown unchanged";
        }
        if (watch.ticked[i] && i + kLagFrames < frames) {
            EXPECT_TRUE(any(watch.shown, i, i + kLagFrames)) << "the change of frame " << i << " never shown";
        }
    }
}

TEST_F(StillScreen, TheMainMenuPresentsAFrameOnlyWhenItsCountdownChanges) {
    ASSERT_NO_FATAL_FAILURE(StepToAStillFrame());
    const Watch seconds = StepWatching(3 * kFramesASecond);
    const auto ticks = std::count(seconds.ticked.begin(), seconds.ticked.end(), true);
    EXPECT_GE(ticks, 2) << "the countdown stood still";
    EXPECT_LE(std::count(seconds.shown.begin(), seconds.shown.end(), true), ticks + 1) << "frames shown";
    ExpectShownOnlyForChanges(seconds);
}

// Exposed, resized or focused, the window may have lost what it showed: the next frame is shown
// again though nothing in it changed, and the one after is not.
TEST_F(StillScreen, AWindowEventBringsOneRedraw) {
    for (const SDL_WindowEventID kind :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SCOPED_TRACE("window event " + std::to_string(kind));
        ASSERT_NO_FATAL_FAILURE(StepToAStillFrame());
        session.WindowEvent(kind);
        const Watch eventFrame = StepWatching(1);
        EXPECT_TRUE(eventFrame.shown[0]);
        const Watch after = StepWatching(1);
        if (!eventFrame.ticked[0] && !after.ticked[0]) {
            EXPECT_FALSE(after.shown[0]) << "the frame after";
        }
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
    ASSERT_NO_FATAL_FAILURE(StepToAStillFrame());
    const Watch second = StepWatching(kFramesASecond);
    EXPECT_LE(std::count(second.shown.begin(), second.shown.end(), true), 2) << "frames shown";
    ExpectShownOnlyForChanges(second);
}

}  // namespace
