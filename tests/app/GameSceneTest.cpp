/*
 * Runs the whole game scene without a display and checks that it keeps going when something is
 * absent: a server address, a screen's view, or a readable level list. The damaged-list test
 * writes a private assets folder with one value replaced, points the game at it through an
 * environment variable, then starts the game and taps Play. Outcomes are read from the captured
 * log and from the active panel or popup.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/HeadlessApp.h"
#include "gameplay/LevelInfoContainer.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/ScopedEnvironment.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"
#include "support/LogCapture.h"

TEST(GameScene, StartsOfflineWithTheBuiltInSettings) {
    engine::HeadlessApp app;
    GameScene::Load(app.GetEngine());
    // The instance is tested for null first because the condition may be polled before the
    // controller exists.
    EXPECT_TRUE(app.RunUntil(
        [] { return OstGmControllerBase::Instance() && OstGmControllerBase::Instance()->IsInitialized(); },
        5.0));
    EXPECT_FALSE(OstGm::IsInitialized()) << "the committed setup has no server address";
}

// Screens the game does not build yet: asking for one names it in the log and the game goes on.
TEST(GameScene, AScreenWithoutAViewIsNamedInTheLogAndTheGameGoesOn) {
    engine::HeadlessApp app;
    ASSERT_TRUE(GameScenePlayer(app).Start());
    // Created after the start, so the warnings checked below come from the two requests and not
    // from loading.
    test::LogCapture log;
    Nav::Popup()->Register(ContentTypes::MultiplyPopup);
    Nav::Overlay()->Open(ContentTypes::LeaderboardLoadingOverlay);
    app.RunFor(1.0);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"MultiplyPopup\""));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"LeaderboardLoadingOverlay\""));

    // A popup that does have a view must still open, which shows that the failed request does not
    // block the ones after it.
    Nav::Popup()->Register(ContentTypes::BuyEnergyPopup);
    app.RunFor(1.0);
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType(ContentTypes::BuyEnergyPopup));
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
}

struct DamagedList {
    // Used both as the test's suffix and in its folder name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    // Written in place of the first level's moves.
    const char* moves;
    // Text expected in the error log.
    const char* fault;
};

class GameSceneWithADamagedLevelList : public ::testing::TestWithParam<DamagedList> {};

// A damaged built-in level list: the game starts, names the file and the fault in one line, and Play
// finds no level instead of the game stopping.
TEST_P(GameSceneWithADamagedLevelList, NamesItInTheLogAndStillStarts) {
    const std::filesystem::path builtIn = GameSetup::AssetsFolder();
    std::ifstream stream(builtIn / LevelInfoContainer::kAssetName, std::ios::binary);
    std::ostringstream read;
    read << stream.rdbuf();
    const std::string text = read.str();
    const std::string key = "\"RemainingBalls\":";
    // If the key is absent, find gives npos and the sum wraps round to 16, one less than the key's
    // 17 characters, so the assertion below stops the test before the text is cut at a wrong
    // place.
    const std::size_t value = text.find(key) + key.size();
    ASSERT_GT(value, key.size());
    const std::size_t valueEnd = text.find_first_of(",}", value);

    // One folder per case: the cases may run at the same time.
    const std::filesystem::path assets =
        std::filesystem::path(::testing::TempDir()) / (std::string("damaged-assets-") + GetParam().name);
    std::filesystem::create_directories(assets / "levels");
    // The variable replaces the whole assets folder, so the config has to be there too;
    // overwriting lets a rerun reuse a folder left by an earlier run.
    std::filesystem::copy(
        builtIn / "config", assets / "config",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path list = assets / LevelInfoContainer::kAssetName;
    // The stream is a temporary, closed at the end of this statement, so the list is fully on disk
    // before the game opens it.
    std::ofstream(list, std::ios::binary)
        << text.substr(0, value) << GetParam().moves << text.substr(valueEnd);
    const test::ScopedEnvironment folder("RINGBALLS_ASSETS", assets.string().c_str());

    // Unlike the test above, the capture begins before the start, because the fault is logged
    // while the game loads.
    test::LogCapture log;
    engine::HeadlessApp app;
    GameScenePlayer player(app);
    ASSERT_TRUE(player.Start());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, GetParam().fault));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, list.string()));
    ASSERT_TRUE(player.TapButton("Play Button"));
    app.RunFor(3.0);
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "no repeatable level"));
}

// The cases fail at different stages: 100000 is a valid number that breaks the range rule, while
// 1e999 is too large for a double and fails while the JSON is being read.
INSTANTIATE_TEST_SUITE_P(
    LevelList, GameSceneWithADamagedLevelList,
    ::testing::Values(
        DamagedList{"MovesOutOfRange", "100000",
                    "Levels[0].CurrentState.RemainingBalls: 100000 is outside the allowed range 0 to 200"},
        DamagedList{"NumberPastAReal", "1e999", "not JSON we can read"}),
    [](const auto& info) { return std::string(info.param.name); });
