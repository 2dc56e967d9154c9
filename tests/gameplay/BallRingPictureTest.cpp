#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BallTestScene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Camera.h"

// A ring of two ball sets with ice and lock, drawn offscreen and saved as ball-ring.png for a look.
TEST(BallRingPicture, TwoSetsWithIceAndLockAreDrawn) {
    BallTestScene scene;
    const BallId colours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};
    std::vector<BallState> ring;
    for (int i = 0; i < 12; ++i) {
        std::vector<BallModifier> modifiers;
        if (i % 4 == 1) modifiers = {BallModifier::IceBall};
        if (i % 4 == 3) modifiers = {BallModifier::LockedBall};
        ring.push_back(BallTestScene::Ball(colours[i % 4], modifiers));
    }
    scene.StartLevel(ring);
    BallObjectFactory colored(BallSetID::Colored);
    BallObjectFactory second(BallSetID::Donut);
    std::vector<BallBehaviour*> balls;
    for (int i = 0; i < 12; ++i) {
        BallState& record = scene.Current().Balls[i];
        BallBehaviour* ball = (i < 6 ? colored : second).Create(&record);
        const float angle = 2.0f * 3.14159265f * i / 12.0f;
        ball->transform().SetPosition({3.0f * std::sin(angle), 3.0f * std::cos(angle), 0.0f});
        for (const auto& modifier : ball->BallModifierBehaviours)
            modifier->ConcreteObject->transform().SetLocalPosition(glm::vec3(0.0f));
        balls.push_back(ball);
    }
    balls[0]->ToggleOutline(true);

    auto& cameraObject = scene.app.GetScene().CreateObject("Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.0f);
    scene.app.Step();

    const int size = 512;
    engine::Image picture = scene.app.GetEngine().Render().RenderOffscreen(size, size);
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(picture, "ball-ring.png", error)) << error;

    // Slot 0 (top) is a Colored yellow ball; slot 6 (bottom) a Donut blue ball with its set pattern.
    auto at = [&](float x, float y) {
        return picture.GetPixel(static_cast<int>((x / 8.0f + 0.5f) * size),
                                static_cast<int>((0.5f - y / 8.0f) * size));
    };
    const engine::Color top = at(0.3f, 3.0f);
    EXPECT_GT(top.r, 0.6f);
    EXPECT_GT(top.g, 0.5f);
    EXPECT_LT(top.b, 0.3f);
    // Well inside the ball's rim: drawn texel for pixel, its edge lies where the picture puts it.
    const engine::Color bottom = at(0.2f, -3.2f);
    EXPECT_GT(bottom.b, bottom.r);
}
