/*
 * Checks the camera's conversions between world, viewport and screen, in orthographic and
 * perspective projection, on a 1000 x 2000 screen. Two tests use a tilted camera from the fixture,
 * one for picking the main camera and one for converting there and back; the last places a
 * straight camera so that the pixels can be worked out by hand. The screen's z carries the depth
 * in front of the camera, which is what lets a screen point lead back to one world point.
 */
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Camera.h"

using engine::Camera;

namespace {

class CameraTest : public testing::Test {
protected:
    // The app is a member and so already exists here, which gives Engine::Current() an engine to
    // return.
    void SetUp() override { engine::Engine::Current()->Render().SetScreenSize({1000, 2000}); }

    Camera& MakeCamera(bool orthographic) {
        auto& object = app.GetScene().CreateObject("Camera");
        // Above the ring, looking down at it, tilted a little.
        object.transform().SetPosition({1, 10, -3});
        object.transform().SetEulerAngles({70, 10, 0});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(6);
        camera.SetFieldOfView(50);
        return camera;
    }

    engine::HeadlessApp app;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, MainIsTheFirstEnabledCameraAndAspectFollowsTheScreen) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera(true);
    Camera& second = MakeCamera(false);
    EXPECT_EQ(Camera::Main(), &first);
    // The second camera takes over as soon as the first is disabled, without a frame in between.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    EXPECT_FLOAT_EQ(second.Aspect(), 0.5f);
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTripInBothProjections) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = MakeCamera(orthographic);
        for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, -1, 4), glm::vec3(-3, 1.5f, 1)}) {
            const glm::vec3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
            // The ray through the screen point passes through the world point.
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            const glm::vec3 toWorld = world - ray.origin;
            // Both sides have unit length, so the comparison covers direction alone and works for
            // rays that start at different origins in the two projections.
            ExpectNear(glm::normalize(toWorld), ray.direction);
        }
        // Clears the camera away before the next projection makes its own.
        app.GetScene().Destroy(camera.gameObject());
    }
}

TEST_F(CameraTest, ProjectsKnownPointsToKnownPixels) {
    auto& object = app.GetScene().CreateObject("Camera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    // Straight ahead is the screen's centre; the orthographic size is half the view's height.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {500, 1000, 10});
    // A view 10 units tall on 2000 pixels gives 200 pixels per unit, so (2.5, 5) lands 500 right
    // of and 1000 above the centre, in the top right corner.
    ExpectNear(camera.WorldToScreenPoint({2.5f, 5, 0}), {1000, 2000, 10});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(10), 200);
    ExpectNear(camera.ViewportToScreenPoint({0.5f, 0.25f, 3}), {500, 500, 3});
    const engine::Ray ortho = camera.ScreenPointToRay({0, 0, 0});
    ExpectNear(ortho.direction, {0, 0, 1});
    // The ray starts on the near plane at the bottom left corner of a view 5 wide and 10 tall.
    ExpectNear(ortho.origin, {-2.5f, -5, -10 + camera.NearClipPlane()});

    camera.SetOrthographic(false);
    camera.SetFieldOfView(90);
    // At depth 10 a 90-degree view is 20 units tall.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 0}), {500, 2000, 10});
    // At half the depth the view is half as tall, so 5 units reach the same top edge that 10 units
    // reached at depth 10.
    ExpectNear(camera.WorldToScreenPoint({0, 5, -5}), {500, 2000, 5});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(10), 100);
}
