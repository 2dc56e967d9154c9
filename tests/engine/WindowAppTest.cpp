#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/WindowApp.h"

namespace {

using engine::WindowApp;

// Each test runs in a process of its own, so choosing SDL's dummy video driver stays here; the
// window's drawing is not what these look at.
void OpenWithoutADisplay(WindowApp& app) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(app.Open(engine::WindowOptions{}, error)) << error;
}

double Now(WindowApp& app) {
    return app.GetEngine().GetTime().GetClock().MonotonicSeconds();
}

TEST(WindowApp, AFixedFrameMovesTheClockByWholeFixedStepsPerFrame) {
    struct Case {
        double asked;
        double frame;
    };
    for (const Case& c : {Case{0.02, 0.02}, Case{0.03, 0.04}, Case{0.001, 0.02}}) {
        SCOPED_TRACE(c.asked);
        WindowApp app(c.asked);
        OpenWithoutADisplay(app);
        EXPECT_NE(app.WindowId(), 0u);
        const double start = Now(app);
        app.Run(1);
        EXPECT_DOUBLE_EQ(Now(app) - start, c.frame);
        app.Run(3);
        EXPECT_NEAR(Now(app) - start, 4 * c.frame, 1e-9);
        EXPECT_EQ(app.GetEngine().GetTime().frameCount, 4);
    }
}

}  // namespace
