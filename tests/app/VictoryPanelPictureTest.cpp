#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneSupport.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "gameplay/victory/VictoryPanelParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/Preferences.h"

namespace {

// The game scene with the victory panel opened after a won level 3 of 120 points.
class VictoryPanelPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameScenePlayer(app).Start());
        Nav::Panel()->ChangePanel(
            std::make_shared<VictoryPanelParams>(3, ScientificFloat(120.0f), ContentTypes::VictoryPanel));
        ASSERT_TRUE(
            app.RunUntil([] { return GameScenePlayer::ActivePanel() == ContentTypes::VictoryPanel; }, 5.0));
        app.RunFor(1.0);
    }
    engine::Color PixelAt(const engine::Image& picture, const std::string& name, glm::vec2 offset = {}) {
        engine::GameObject* object = nullptr;
        for (engine::ui::RectTransform* rect : app.GetScene().FindObjectsOfType<engine::ui::RectTransform>())
            if (rect->gameObject().Name() == name && rect->gameObject().ActiveInHierarchy())
                object = &rect->gameObject();
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        const auto bounds = object->GetComponent<engine::ui::RectTransform>()->ScreenBounds();
        // Screen bounds count up from the bottom, the picture's rows down from the top.
        const float x = bounds.x + bounds.width / 2 + offset.x;
        const float y = bounds.y + bounds.height / 2 + offset.y;
        return picture.GetPixel(static_cast<int>(x), picture.Height() - 1 - static_cast<int>(y));
    }

    engine::HeadlessApp app;
};

// Saved as victory-panel.png for a look: title, score, the gauge's areas and the two buttons.
TEST_F(VictoryPanelPictureTest, TheCardShowsTheGaugeAndButtons) {
    ASSERT_NE(game_scene::FindNamed<engine::ui::Button>(app.GetScene(), "Multiply Button"), nullptr);
    const glm::ivec2 size = app.GetEngine().Render().ScreenSize();
    engine::Image picture = app.GetEngine().Render().RenderOffscreen(size.x, size.y);
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(picture, "victory-panel.png", error)) << error;

    const engine::Color multiply = PixelAt(picture, "Multiply Button", {-200, 0});
    EXPECT_GT(multiply.g, 0.6f) << "the green multiply button";
    EXPECT_LT(multiply.r, 0.3f);
    const engine::Color decline = PixelAt(picture, "Claim Button", {-150, 0});
    EXPECT_GT(decline.r, 0.7f) << "the red decline button";
    const engine::Color times3 = PixelAt(picture, "Area x3", {-60, 30});
    EXPECT_GT(times3.r, 0.8f) << "the yellow times-3 area";
    EXPECT_LT(times3.b, 0.4f);
}

}  // namespace
