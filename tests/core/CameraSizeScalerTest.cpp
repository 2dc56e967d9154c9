/*
 * Checks how the scaler derives an orthographic size from the screen's aspect ratio and applies it
 * to the main camera and the virtual cameras. The fixture builds a small scene in one batch, and
 * the scaler configures itself when that batch ends, so each test can read results straight after
 * Build without stepping the app. The size follows 10 - d * curve(d), where d is the relative
 * difference from the 9:16 reference.
 */
#include <gtest/gtest.h>

#include "core/CameraSizeScalerByAspectRatio.h"
#include "engine/HeadlessApp.h"
#include "engine/render/RenderSystem.h"

namespace {

class CameraSizeScalerTest : public testing::Test {
protected:
    // The scene as built: camera, rig views and scaler in one batch, the scaler's values set with it.
    CameraSizeScalerByAspectRatio& Build(glm::ivec2 screen, std::function<float(float)> curve) {
        // The screen size has to be in place before the batch ends, because the scaler's size is
        // worked out at configuration.
        engine::Engine::Current()->Render().SetScreenSize(screen);
        engine::Scene::BatchScope batch(app.GetScene());
        camera = &app.GetScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        views = {&app.GetScene().CreateObject("View A").AddComponent<engine::VirtualCamera>(),
                 &app.GetScene().CreateObject("View B").AddComponent<engine::VirtualCamera>()};
        // The batch scope is left on return, so the caller receives a scaler that is already
        // configured with the values set here.
        auto& scaler = app.GetScene().CreateObject("Scaler").AddComponent<CameraSizeScalerByAspectRatio>();
        scaler.ReferenseAspectRatio = {9, 16};
        scaler.SetVirtualCameras(views);
        scaler.SetModifier(std::move(curve));
        scaler.DoAfterConfigure([this] { ++configuredCalls; });
        return scaler;
    }

    engine::HeadlessApp app;
    engine::Camera* camera = nullptr;
    std::vector<engine::VirtualCamera*> views;
    int configuredCalls = 0;
};

}  // namespace

TEST_F(CameraSizeScalerTest, ScalesTheMainCameraAndTheViewsByTheAspectDifference) {
    const struct {
        glm::ivec2 screen;
        float expected;
    } cases[] = {
        // d = 0 at the reference, whatever the curve.
        {{900, 1600}, 10.0f},
        // Wider: d = (3/4) / (9/16) - 1 = 1/3, m = d * curve(d) = 1/3 * 3 = 1.
        {{1500, 2000}, 9.0f},
        // Narrower: d = (9/20) / (9/16) - 1 = -0.2, m = -0.2 * 3 = -0.6.
        {{900, 2000}, 10.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        auto& scaler = Build(c.screen, [](float) { return 3.0f; });
        EXPECT_NEAR(scaler.CameraSize(), c.expected, 1e-4f);
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4f);
        for (auto* view : views) EXPECT_NEAR(view->Lens().orthographicSize, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(scaler.DefaultSize(), 10.0f);
        EXPECT_EQ(configuredCalls, 1);
        // Loading an empty scene clears this case's camera, views and scaler, so the next Build
        // starts with a single main camera. The call counter lives in the fixture and needs its
        // own reset.
        app.GetScene().Load([](engine::Scene&) {});
        configuredCalls = 0;
    }
}

TEST_F(CameraSizeScalerTest, TheCurveIsReadAtTheDifferenceAndTheDefaultSizeIsKept) {
    float readAt = -1;
    auto& scaler = Build({1500, 2000}, [&](float d) {
        readAt = d;
        return d;
    });
    EXPECT_NEAR(readAt, 1.0f / 3.0f, 1e-5f);
    // The curve returns its argument, so m = 1/3 * 1/3 = 1/9 and the size is 10 - 1/9, about
    // 9.889.
    EXPECT_NEAR(scaler.CameraSize(), 10.0f - 1.0f / 9.0f, 1e-4f);
    // Later sizes scale from the size the scene started with.
    scaler.SetCameraSize(4);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
    EXPECT_FLOAT_EQ(scaler.DefaultSize(), 10);
}

TEST_F(CameraSizeScalerTest, DoAfterConfigureRunsNowOnceConfiguredAndOnceOtherwise) {
    auto& scaler = Build({900, 1600}, nullptr);
    // Registered before the batch ended: run once, at configuration.
    EXPECT_EQ(configuredCalls, 1);
    // Raising the event a second time must not run the callback again: it was used up by the first
    // configuration.
    scaler.Configured.Raise();
    EXPECT_EQ(configuredCalls, 1);
    int later = 0;
    scaler.DoAfterConfigure([&] { ++later; });
    EXPECT_EQ(later, 1);
}

TEST_F(CameraSizeScalerTest, FindsTheMainCameraAgainWhenTheCachedOneIsGone) {
    auto& scaler = Build({900, 1600}, nullptr);
    app.GetScene().Destroy(camera->gameObject());
    // The new object has a different name, so the scaler cannot be finding its camera by the name
    // "Main Camera". The fixture's camera pointer still refers to the old one, hence the check on
    // replacement.
    auto& replacement = app.GetScene().CreateObject("New Camera").AddComponent<engine::Camera>();
    replacement.SetOrthographic(true);
    scaler.SetCameraSize(7);
    EXPECT_FLOAT_EQ(replacement.OrthographicSize(), 7);
}
