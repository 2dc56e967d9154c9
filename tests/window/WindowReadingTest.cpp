#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "ads/OstAdController.h"
#include "engine/Event.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameStateController.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/quests/QuestIndicator.h"
#include "gameplay/score/FloatingTextController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "support/ScreenTextLayout.h"

namespace {

// The level with a countdown and two quests.
constexpr int kTwoQuestLevel = 10;

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The game on a two-quest countdown level, the banner on.
class WindowReading : public GameWindowTest {
protected:
    void SetUp() override {
        PlayerData::SetPlayerLevel(kTwoQuestLevel);
        StartOnTheMainMenu("{}");
        StartALevel();
        ASSERT_TRUE(session.RunUntil(
            [] {
                OstAdController* ads = OstAdController::Instance();
                return ads && ads->IsBannerVisible();
            },
            kPanelSeconds))
            << "no banner";
        session.RunFor(kLookSeconds);
    }

    // Captured, kept in the test's temporary folder for a look, and read: every text fits, shows and
    // stands alone.
    void ExpectReadable(const std::string& file) {
        Capture(file);
        const std::vector<std::string> faults = ScreenTextLayout::Faults(session.GetEngine());
        EXPECT_TRUE(faults.empty()) << file << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
    }
};

TEST_F(WindowReading, TwoQuestsTheComboAndTheContinueOfferReadCleanlyOverTheBanner) {
    const std::vector<QuestIndicator*> quests = Scene().FindObjectsOfType<QuestIndicator>();
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_FALSE(Overlap(BoundsOf(*quests[0]), BoundsOf(*quests[1]))) << "the quests side by side";
    ExpectReadable("window-two-quests.png");

    FloatingTextController* texts = FloatingTextController::Instance();
    ASSERT_NE(texts, nullptr);
    texts->ShowComboText(2);
    // Grown to its full size, before it fades.
    session.RunFor(0.9);
    ExpectReadable("window-combo.png");

    // The countdown runs out as a player's would.
    GameStateController* state = GameStateController::Instance();
    state->GameInfo()->CurrentState.TimeInSeconds = 1;
    state->UpdateState(StateUpdateMode::CacheAndForward);
    ASSERT_TRUE(session.RunUntil(
        [] {
            const ContentBase* popup = Nav::Popup()->ActiveView();
            return popup && popup->ContentType == ContentTypes::ContinueOfferPopup;
        },
        kPanelSeconds));
    session.RunFor(kLookSeconds);
    ExpectReadable("window-continue-offer.png");
}

// The controls stand clear of the banner, and the banner, like a real one, takes the taps on it: none
// reaches the level beneath.
TEST_F(WindowReading, TheBannerCoversNoControlAndTakesItsOwnTaps) {
    engine::ui::Button* banner = game_scene::FindNamed<engine::ui::Button>(Scene(), "Banner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject().ActiveInHierarchy());
    const engine::ScreenRect strip = BoundsOf(*banner);
    int controls = 0;
    for (engine::ui::Button* button : Scene().FindObjectsOfType<engine::ui::Button>()) {
        if (button == banner || !button->gameObject().ActiveInHierarchy()) continue;
        ++controls;
        EXPECT_FALSE(Overlap(BoundsOf(*button), strip)) << button->gameObject().Name() << " under the banner";
    }
    EXPECT_GT(controls, 0);

    int thrown = 0;
    engine::Subscription throws(ThrowingBallBehaviour::BallThrown, [&thrown] { ++thrown; });
    const glm::vec2 aim = LevelDriver::AimPoint(90.0f);
    session.Press(strip.Center());
    session.Step();
    session.Move(aim);
    session.Step();
    session.Release(aim);
    session.RunFor(kLookSeconds);
    EXPECT_EQ(thrown, 0) << "a drag from the banner threw";
    EXPECT_TRUE(GameScenePlayer::ReadyToThrow());
}

}  // namespace
