#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "ads/OstAdController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/quests/QuestIndicator.h"
#include "gameplay/score/FloatingTextController.h"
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
    void BeforeStart() override { platform::Preferences::SetInt("PlayerLevel", kTwoQuestLevel); }
    void SetUp() override {
        GameWindowTest::SetUp();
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

}  // namespace
