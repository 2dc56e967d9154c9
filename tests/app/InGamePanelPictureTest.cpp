#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneSupport.h"
#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelArt.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/score/ScoreTextBehaviour.h"
#include "navigation/ContentTypes.h"

namespace {

// The game scene playing its first built-in level, started with the pointer.
class InGamePanelPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.Start());
        ASSERT_TRUE(player.TapButton("Play Button"));
        ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
        app.RunFor(2.0);
    }
    static glm::vec2 Center(engine::GameObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
    }

    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

// Saved as in-game-panel.png for a look: the ring under the score bar with its star icon.
TEST_F(InGamePanelPictureTest, TheScoreBarIsDrawnOverTheLevel) {
    ScoreTextBehaviour* score = app.GetScene().FindObjectOfType<ScoreTextBehaviour>();
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->gameObject().ActiveInHierarchy());
    ASSERT_NE(score->IconPosition(), nullptr);

    const glm::ivec2 size = app.GetEngine().Render().ScreenSize();
    engine::Image picture = app.GetEngine().Render().RenderOffscreen(size.x, size.y);
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(picture, "in-game-panel.png", error)) << error;

    // Screen points count up from the bottom, picture rows down from the top.
    const auto at = [&](glm::vec2 point) {
        return picture.GetPixel(static_cast<int>(point.x), size.y - 1 - static_cast<int>(point.y));
    };
    const engine::Color star = at(Center(score->IconPosition()->gameObject()));
    EXPECT_GT(star.r, 0.8f);
    EXPECT_GT(star.g, 0.6f);
    EXPECT_LT(star.b, 0.4f);
    const glm::vec2 bar = Center(score->gameObject());
    const engine::Color inBar = at(bar + glm::vec2(200.0f, 0.0f));
    const engine::Color aboveBar = at(bar + glm::vec2(200.0f, 100.0f));
    EXPECT_NEAR(inBar.b, 0.36f, 0.03f) << "the score bar";
    EXPECT_LT(aboveBar.b, 0.3f) << "the level's background";
}

// Saved as first-level-hint.png for a look: on level 1 a hand drags from the centre ball.
TEST_F(InGamePanelPictureTest, TheFirstLevelShowsAHandDraggingFromTheCentreBall) {
    engine::ui::Image* hand = game_scene::FindNamed<engine::ui::Image>(app.GetScene(), "Hand");
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->gameObject().ActiveInHierarchy());
    // At the start of a stroke, before it fades.
    ASSERT_TRUE(app.RunUntil([&] { return hand->GetColor().a > 0.9f; }, 2.0));
    const glm::ivec2 size = app.GetEngine().Render().ScreenSize();
    engine::Image picture = app.GetEngine().Render().RenderOffscreen(size.x, size.y);
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(picture, "first-level-hint.png", error)) << error;
    // The back of the hand, below its finger.
    const engine::ScreenRect bounds = hand->Rect()->ScreenBounds();
    const engine::Color skin =
        picture.GetPixel(static_cast<int>(bounds.x + bounds.width * 0.55f),
                         size.y - 1 - static_cast<int>(bounds.y + bounds.height * 0.25f));
    // Shaded, and sampled from the block the sprite is copied from: a little below the paint's 1.0.
    EXPECT_GT(skin.r, 0.75f) << "a skin-coloured hand";
    EXPECT_GT(skin.g, 0.6f);
    EXPECT_LT(skin.b, skin.g);
}

// Saved as in-game-danger.png for a look: from 19 balls on, the thorns around the ring glow red.
TEST_F(InGamePanelPictureTest, ARingNearItsLimitTurnsTheThornsRed) {
    GameStateController* state = GameStateController::Instance();
    ASSERT_NE(state, nullptr);
    // 18 balls, no two neighbours alike; a throw between balls of other colours makes 19.
    GameState& ring = state->GameInfo()->CurrentState;
    std::vector<BallState>& balls = ring.Balls;
    balls.clear();
    const BallId colours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};
    for (int i = 0; i < 18; ++i) {
        BallState ball;
        ball.BallId = colours[i % 4];
        ball.IdDefinition = BallIdDefinition::Specified;
        balls.push_back(ball);
    }
    ring.PlacedBallCount = static_cast<int>(balls.size());
    state->UpdateState(StateUpdateMode::Initialize);
    ASSERT_TRUE(player.WaitUntilReady());
    const engine::SpriteRenderer* thorns =
        game_scene::FindNamed<engine::SpriteRenderer>(app.GetScene(), "Border");
    ASSERT_NE(thorns, nullptr);
    // The band at the top of the border.
    const glm::vec3 band(0.0f, 0.0f, LevelArt::kThornRadius * 0.97f);
    const auto bandColour = [&] {
        const glm::ivec2 size = app.GetEngine().Render().ScreenSize();
        engine::Image picture = app.GetEngine().Render().RenderOffscreen(size.x, size.y);
        const glm::vec3 point = engine::Camera::Main()->WorldToScreenPoint(band);
        return std::make_pair(
            picture, picture.GetPixel(static_cast<int>(point.x), size.y - 1 - static_cast<int>(point.y)));
    };
    const engine::Color calm = bandColour().second;
    EXPECT_GT(calm.g, 0.6f) << "pale thorns with 18 balls";

    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    EXPECT_EQ(GameScenePlayer::Level()->Balls.size(), 19u);
    ASSERT_TRUE(app.RunUntil([&] { return thorns->GetColor().g < 0.05f; }, 2.0))
        << "the glow never reached red";
    const auto [picture, danger] = bandColour();
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(picture, "in-game-danger.png", error)) << error;
    EXPECT_GT(danger.r, 0.6f) << "red thorns with 19 balls";
    EXPECT_LT(danger.g, 0.2f);
}

}  // namespace
