#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "economy/PlayerData.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/flow/FlowLevels.h"
#include "gameplay/level/LevelDriver.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"

namespace {

// The game scene on the main menu after start-up, playing the given levels; everything is done
// with the pointer.
class LevelRoadSceneTest : public ::testing::Test {
protected:
    void Start(std::vector<GameInfo> levels) {
        platform::Preferences::SetString("settings", "{}");
        GameScene::Load(app.GetEngine());
        ASSERT_TRUE(app.RunUntil([] { return GameController::IsInitialized; }, 5.0));
        GameController* game = GameController::Instance();
        GameController::SceneValues values;
        values.slider = app.GetScene().FindObjectOfType<NewCarouselSlider>(true);
        for (GameInfo& level : levels) values.levelDatas.Add(std::move(level));
        game->SetSceneValues(std::move(values));
        game->DecomposeLevelOrder();
        app.RunFor(2.0);
        ASSERT_EQ(ActivePanel(), ContentTypes::MainMenuPanel);
    }

    // The game scene on the main menu with its own, built-in levels.
    void StartOnTheBuiltInLevels() {
        engine::Random::Shared().Reseed(20261227);
        platform::Preferences::SetString("settings", "{}");
        GameScene::Load(app.GetEngine());
        ASSERT_TRUE(app.RunUntil([] { return GameController::IsInitialized; }, 5.0));
        app.RunFor(2.0);
        ASSERT_EQ(ActivePanel(), ContentTypes::MainMenuPanel);
    }

    // Plays the level to its end panel with the pointer: each throw goes at the slot the rule picks
    // (a slot number, wrapped onto the ring).
    std::string PlayToTheEnd(const std::function<int(const std::vector<BallBehaviour*>&, BallId)>& pick) {
        for (int throws = 0; throws < 200; ++throws) {
            const bool settled = app.RunUntil(
                [&] {
                    const std::string panel = ActivePanel();
                    return panel == ContentTypes::VictoryPanel || panel == ContentTypes::DefeatPanel ||
                           ReadyToThrow();
                },
                30.0);
            if (!settled) return "stuck";
            const std::string panel = ActivePanel();
            if (panel == ContentTypes::VictoryPanel || panel == ContentTypes::DefeatPanel) return panel;
            const std::vector<BallBehaviour*>& ring = Level()->Balls;
            const int n = static_cast<int>(ring.size());
            const int slot = ((pick(ring, LevelDriver::CenterBallOf(*Level())->State.BallId) % n) + n) % n;
            Throw(360.0f * static_cast<float>(slot) / static_cast<float>(n));
        }
        return "too many throws";
    }
    static bool ReadyToThrow() {
        LevelBehaviour* level = Level();
        return level && ActivePanel() == ContentTypes::InGamePanel && LevelDriver::IsReadyToThrow(*level);
    }

    static std::string ActivePanel() {
        PanelView* view = Nav::Panel()->ActivePanelView();
        return view ? view->ContentType : std::string();
    }
    bool WaitForPanel(const std::string& contentType) {
        return app.RunUntil([&] { return ActivePanel() == contentType; }, 20.0);
    }
    void Tap(glm::vec2 at) {
        engine::Input::InjectPointerDown(at);
        app.Step();
        engine::Input::InjectPointerUp(at);
        app.Step();
    }
    // The button of that name on the active panel.
    void TapButton(const std::string& name) {
        engine::ui::Button* found = nullptr;
        for (engine::ui::Button* button :
             Nav::Panel()->ActivePanelView()->gameObject().GetComponentsInChildren<engine::ui::Button>())
            if (button->gameObject().Name() == name) found = button;
        ASSERT_NE(found, nullptr) << name;
        const auto bounds = found->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds();
        Tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    void Throw(float angle) {
        const glm::vec2 at = LevelDriver::AimPoint(angle);
        engine::Input::InjectPointerDown(at);
        app.Step();
        engine::Input::InjectPointerMove(at);
        app.Step();
        engine::Input::InjectPointerUp(at);
        app.Step();
    }
    static LevelBehaviour* Level() { return GameController::CurrentLevel.Get(); }

    engine::HeadlessApp app;
};

TEST_F(LevelRoadSceneTest, PlayWinAndBackToTheMainMenu) {
    Start({flow::WinnableLevel(1), flow::OverflowingLevel(2)});
    TapButton("Play Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::InGamePanel));
    ASSERT_NE(Level(), nullptr);
    app.RunFor(2.0);
    Throw(0.0f);
    ASSERT_TRUE(WaitForPanel(ContentTypes::VictoryPanel));
    EXPECT_EQ(PlayerData::PlayerLevel(), 2);
    TapButton("Claim Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::MainMenuPanel));
    app.Step();
    EXPECT_EQ(Level(), nullptr);
}

TEST_F(LevelRoadSceneTest, PlayLoseAndBackToTheMainMenu) {
    Start({flow::OverflowingLevel(1)});
    const int energy = PlayerData::EnergyAmount();
    TapButton("Play Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(2.0);
    Throw(90.0f);
    ASSERT_TRUE(WaitForPanel(ContentTypes::DefeatPanel));
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
    EXPECT_EQ(PlayerData::EnergyAmount(), energy - 1);
    TapButton("Claim Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::MainMenuPanel));
    app.Step();
    EXPECT_EQ(Level(), nullptr);
}

TEST_F(LevelRoadSceneTest, PastTheOrderWithoutARepeatableLevelPlayGoesBackToTheMainMenu) {
    test::LogCapture log;
    PlayerData::SetPlayerLevel(2);
    Start({flow::WithId(flow::OverflowingLevel(1), 1, false)});
    std::vector<std::string> opened;
    engine::Subscription panels(Nav::Panel()->Opened,
                                [&](const std::string& type) { opened.push_back(type); });
    TapButton("Play Button");
    app.RunFor(3.0);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), ContentTypes::MainMenuPanel) << "the main menu opened again";
    EXPECT_EQ(ActivePanel(), ContentTypes::MainMenuPanel);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "no repeatable level"));
}

// Next to a ball of the centre ball's colour.
int NextToItsColour(const std::vector<BallBehaviour*>& ring, BallId centre) {
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i] && ring[i]->State.BallId == centre) return static_cast<int>(i);
    return 0;
}

// Where no neighbour has the centre ball's colour.
int AwayFromItsColour(const std::vector<BallBehaviour*>& ring, BallId centre) {
    const int n = static_cast<int>(ring.size());
    const auto differs = [&](int i) {
        BallBehaviour* ball = ring[((i % n) + n) % n];
        return ball && ball->State.BallId != centre;
    };
    for (int i = 0; i < n; ++i)
        if (differs(i - 1) && differs(i) && differs(i + 1)) return i;
    return 0;
}

TEST_F(LevelRoadSceneTest, TheFirstBuiltInLevelIsWonByMatchingColours) {
    StartOnTheBuiltInLevels();
    TapButton("Play Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::InGamePanel));
    EXPECT_EQ(PlayToTheEnd(&NextToItsColour), ContentTypes::VictoryPanel);
    EXPECT_EQ(PlayerData::PlayerLevel(), 2);
}

TEST_F(LevelRoadSceneTest, TheFirstBuiltInLevelIsLostByScatteringColoursUntilTheRingOverflows) {
    StartOnTheBuiltInLevels();
    TapButton("Play Button");
    ASSERT_TRUE(WaitForPanel(ContentTypes::InGamePanel));
    EXPECT_EQ(PlayToTheEnd(&AwayFromItsColour), ContentTypes::DefeatPanel);
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
}

}  // namespace
