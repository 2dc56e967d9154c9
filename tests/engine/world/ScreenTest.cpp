/*
 * Checks that the size and safe area reported by the static Screen follow the app's render system,
 * first with a size set on it directly and then with a renderer attached.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Screen.h"

TEST(Screen, TheSafeAreaIsTheWholeScreen) {
    engine::HeadlessApp app;
    engine::RenderSystem& system = app.GetEngine().Render();
    system.SetScreenSize({720, 1280});
    const engine::ScreenRect area = engine::Screen::SafeArea();
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.width, 720);
    EXPECT_EQ(area.height, 1280);
    // With a renderer, the screen is what it draws into.
    engine::OffscreenRenderer renderer(300, 600);
    system.SetRenderer(&renderer);
    EXPECT_EQ(engine::Screen::Width(), 300);
    EXPECT_EQ(engine::Screen::SafeArea().height, 600);
    // The renderer is declared after the app and so destroyed before it; the system must let go of
    // the pointer first.
    system.SetRenderer(nullptr);
}
