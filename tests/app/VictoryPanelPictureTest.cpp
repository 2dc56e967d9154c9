#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneSupport.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/victory/VictoryPanel.h"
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

// Saved as victory-panel.png for a look: title, score, the gauge's tiles and the two buttons.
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
    // The times-3 tile spans 56 to 105 degrees: left of the pivot; under its caption.
    const engine::Color times3 = PixelAt(picture, "Area x3", {-199, -17});
    EXPECT_GT(times3.r, 0.8f) << "the yellow times-3 tile";
    EXPECT_LT(times3.b, 0.4f);
}

// The tile a screen point lies on, by the tiles' own pictures: empty when none or more than one.
std::string TileAt(const engine::Scene& scene, glm::vec2 point) {
    std::string found;
    for (engine::ui::Image* tile : scene.FindObjectsOfType<engine::ui::Image>()) {
        const std::string& name = tile->gameObject().Name();
        if (name.rfind("Area ", 0) != 0 || !tile->GetSprite()) continue;
        const engine::ui::RectTransform& rect = *tile->Rect();
        const engine::ScreenRect box = rect.Rect();
        const glm::vec2 uv =
            (rect.ScreenToLocalPoint(point) - glm::vec2(box.x, box.y)) / glm::vec2(box.width, box.height);
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) continue;
        const engine::Sprite& sprite = *tile->GetSprite();
        const int x = sprite.region.x + static_cast<int>(uv.x * static_cast<float>(sprite.region.width - 1));
        const int y =
            sprite.region.y + static_cast<int>((1.0f - uv.y) * static_cast<float>(sprite.region.height - 1));
        if (sprite.image->GetPixel(x, y).a < 0.5f) continue;
        if (!found.empty()) return "";
        found = name;
    }
    return found;
}

// Where the needle's tip is on the screen: the middle of the top of its picture.
glm::vec2 NeedleTip(const engine::Scene& scene) {
    const engine::ui::Image* needle = game_scene::FindNamed<engine::ui::Image>(scene, "Arrow");
    const auto corners = needle->Rect()->WorldCorners();
    return (glm::vec2(corners[2]) + glm::vec2(corners[3])) * 0.5f;
}

// Each tile in turn: the press on the multiply button is held while the arrow swings, and let go once
// its tip is on the tile, so the arrow stops there; the video pays what that tile shows.
TEST_F(VictoryPanelPictureTest, TheArrowStoppedOnATilePaysThatTile) {
    constexpr float kLevelScore = 120.0f;
    const struct {
        const char* tile;
        float factor;  // of the level score; 1 with the balls
        int balls;
    } cases[] = {{"Area x3", 3, 0}, {"Area x5", 5, 0}, {"Area x10", 10, 0}, {"Area Balls", 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        if (GameScenePlayer::ActivePanel() != ContentTypes::VictoryPanel) {
            Nav::Panel()->ChangePanel(std::make_shared<VictoryPanelParams>(3, ScientificFloat(kLevelScore),
                                                                           ContentTypes::VictoryPanel));
            ASSERT_TRUE(app.RunUntil(
                [] { return GameScenePlayer::ActivePanel() == ContentTypes::VictoryPanel; }, 5.0));
        }
        const int balls = PlayerData::RainbowBallFreeUsages();
        const auto* multiply = game_scene::FindNamed<engine::ui::Button>(app.GetScene(), "Multiply Button");
        ASSERT_NE(multiply, nullptr);
        const glm::vec2 button =
            multiply->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
        engine::Input::InjectPointerDown(button);
        app.Step();
        ASSERT_TRUE(
            app.RunUntil([&] { return TileAt(app.GetScene(), NeedleTip(app.GetScene())) == c.tile; }, 5.0))
            << "the arrow never swung over the tile";
        engine::Input::InjectPointerUp(button);
        app.Step();
        app.RunFor(0.5);
        EXPECT_EQ(TileAt(app.GetScene(), NeedleTip(app.GetScene())), c.tile) << "the arrow stopped elsewhere";

        ASSERT_TRUE(
            app.RunUntil([] { return GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel; }, 20.0))
            << "the video did not pay";
        // What the panel handed to the score.
        EXPECT_NEAR(static_cast<double>(app.GetScene().FindObjectOfType<VictoryPanel>(true)->Points()),
                    kLevelScore * c.factor, 0.01);
        EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), balls + c.balls);
    }
}

}  // namespace
