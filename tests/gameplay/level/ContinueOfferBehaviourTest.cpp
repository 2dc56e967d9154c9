/*
 * The continue offer is tested with a real popup manager, a popup assembled by hand and a scripted
 * ad network. Most tests put a record into the driver's state and run the offer directly,
 * collecting the answer with the moves and seconds at that moment. The last two start a level
 * instead, let it run out and watch GameOver. Simulated time has to run between steps for popups
 * and videos to progress.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRecords.h"
#include "ads/AdScene.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/ContinueOfferBehaviour.h"
#include "gameplay/level/ContinueOfferPopup.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/OutOfMovesClaimButtonElement.h"
#include "navigation/ContentTypes.h"
#include "navigation/PopupManager.h"

using LevelRecords::Ball;

namespace {

// An empty popup that takes the screen ahead of the offer.
class Other : public PopupView {};

// A headless level with the popup manager, the continue-offer popup and the ads over the scripted
// network.
class ContinueOfferTest : public ads::AdScene {
protected:
    void SetUp() override {
        ads::AdScene::SetUp();
        popups.BackgroundImage = &Object("Dimmer").AddComponent<engine::ui::Image>();
        BuildPopup();
        BuildConsented();
    }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return app.GetScene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    // Parents the new object to the popup, so view must be set before the first call.
    template <typename T>
    T& Child(const std::string& name) {
        return Object(name, &view->gameObject()).AddComponent<T>();
    }
    void BuildPopup() {
        engine::GameObject& object = Object(ContentTypes::ContinueOfferPopup);
        // Inactive before its components are added, so the popup starts hidden and has to be
        // opened by the manager.
        object.SetActive(false);
        view = &object.AddComponent<ContinueOfferPopup>();
        view->CloseButton = &Child<engine::ui::Button>("Close");
        claim = &Child<OutOfMovesClaimButtonElement>("Claim");
        claim->SetRewardAdTrigger(std::make_unique<RewardedAdTrigger>("continue"));
        header = &Child<engine::ui::Text>("Header");
        plus = &Child<engine::ui::Text>("Plus");
        offerText = &Child<engine::ui::Text>("Offer");
        moveImage = &Child<engine::ui::Image>("Move");
        timeImage = &Child<engine::ui::Image>("Time");
        // The values are matched by position. Swapping the two images or two of the texts would
        // still compile, but the popup would then drive the wrong one.
        view->SetSceneValues({claim, timeImage, moveImage, header, plus, offerText});
        popups.AddDefinition(ContentTypes::ContinueOfferPopup, *view);
    }

    // Being the active view is not enough: the close button must be showing too, so a test that
    // waits for this can go on to refuse or claim.
    bool OfferOpen() const {
        return popups.ActiveView() == view && view->CloseButton->gameObject().ActiveSelf();
    }
    // Returns false if the offer has not opened within 5 simulated seconds, so callers assert on
    // it.
    bool WaitForOffer() {
        return app.RunUntil([this] { return OfferOpen(); }, 5.0);
    }
    // Claims with a video that is ready and watched.
    void WatchVideo() {
        // Availability is set before the click so that the claim finds a video; the half second
        // lets it play and pay out.
        network.SetRewardedAvailable(true);
        claim->OnClicked();
        app.RunFor(0.5);
    }
    long Offers() const { return std::count(opened.begin(), opened.end(), ContentTypes::ContinueOfferPopup); }
    GameState& State() { return driver.Info().CurrentState; }
    // Makes the offer for the record, outside a level.
    void Run(GameInfo info) {
        // The record goes in first because the offer works on the driver's current state.
        driver.State().InitializeState(std::move(info));
        offer.Run([this](bool accepted) {
            // Moves and seconds are copied inside the callback, so a bonus added after the answer
            // would show up as a wrong value.
            answers.push_back(accepted);
            movesAtAnswer = State().RemainingBalls;
            secondsAtAnswer = State().TimeInSeconds;
        });
    }

    PopupManager& popups = app.GetScene().CreateObject("Popups").AddComponent<PopupManager>();
    LevelDriver driver{app};
    ContinueOfferBehaviour offer;
    ContinueOfferPopup* view = nullptr;
    OutOfMovesClaimButtonElement* claim = nullptr;
    engine::ui::Text* header = nullptr;
    engine::ui::Text* plus = nullptr;
    engine::ui::Text* offerText = nullptr;
    engine::ui::Image* moveImage = nullptr;
    engine::ui::Image* timeImage = nullptr;
    std::vector<bool> answers;
    int movesAtAnswer = 0;
    int secondsAtAnswer = 0;
    std::vector<std::string> opened;
    // Declared after popups and opened, which it uses; being last, it unsubscribes before they are
    // destroyed.
    engine::Subscription popupOpened{popups.Opened,
                                     [this](const std::string& type) { opened.push_back(type); }};
};

// The texts are what the popup must show; moves and seconds are the totals expected when the
// answer arrives, not the bonus alone.
struct OfferCase {
    const char* name;
    bool countdown;
    const char* header;
    const char* plus;
    const char* offer;
    int moves;
    int seconds;
};

// Lets GoogleTest print the case name in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OfferCase& c) {
    return out << c.name;
}

class ContinueOfferKinds : public ContinueOfferTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ContinueOfferKinds, AWatchedVideoAddsTheBonusBeforeTheAnswer) {
    const OfferCase& c = GetParam();
    GameInfo info = LevelRecords::Moves(LevelRecords::Striped(4), {}, 0);
    // The countdown starts at -1, as when time has just run out. The expected total is 15, not 14,
    // so the bonus counts from 0.
    if (c.countdown) info = LevelRecords::Countdown(LevelRecords::Striped(4), {}, -1);
    Run(std::move(info));
    ASSERT_TRUE(WaitForOffer());
    EXPECT_EQ(header->GetText(), c.header);
    EXPECT_EQ(plus->GetText(), c.plus);
    EXPECT_EQ(offerText->GetText(), c.offer);
    // The two pictures exclude each other: the move image for a moves level, the time image for a
    // countdown.
    EXPECT_EQ(moveImage->gameObject().ActiveSelf(), !c.countdown);
    EXPECT_EQ(timeImage->gameObject().ActiveSelf(), c.countdown);

    WatchVideo();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(movesAtAnswer, c.moves);
    EXPECT_EQ(secondsAtAnswer, c.seconds);
    // Gives the popup time to finish closing, so that a second answer would be caught.
    app.RunFor(1.0);
    EXPECT_EQ(answers.size(), 1u) << "the end of the closing animation reports again, unheard";
    EXPECT_FALSE(view->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ContinueOfferKinds,
    ::testing::Values(OfferCase{"moves", false, "OUT OF MOVES!", "+5", "ADD 5 MOVES TO CONTINUE", 5, 0},
                      OfferCase{"time", true, "OUT OF TIME!", "+15", "ADD 15 SECONDS TO CONTINUE", 0, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContinueOfferTest, TheCloseButtonRefusesWithoutABonus) {
    Run(LevelRecords::Moves(LevelRecords::Striped(4), {}, 0));
    ASSERT_TRUE(WaitForOffer());
    view->CloseButtonClicked();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The record started with 0 moves, so 0 here means that refusing paid nothing.
    EXPECT_EQ(movesAtAnswer, 0);
}

TEST_F(ContinueOfferTest, AFailedVideoLeavesTheOfferOpenAndTheClaimUsable) {
    Run(LevelRecords::Moves(LevelRecords::Striped(4), {}, 0));
    ASSERT_TRUE(WaitForOffer());
    // No video has been made available, so the first click leaves the claim waiting. The second
    // comes during that wait and must not lead to another video: the final count is 1.
    claim->OnClicked();
    claim->OnClicked();
    EXPECT_TRUE(claim->IsWaitingForAd());
    app.RunFor(6.0);  // no video comes within the wait
    EXPECT_FALSE(claim->IsWaitingForAd());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(OfferOpen());
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 0);

    // The same claim button must work again once its wait has run out.
    WatchVideo();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
}

TEST_F(ContinueOfferTest, AnotherPopupOpeningFirstIsIgnored) {
    engine::GameObject& object = Object("Other");
    object.SetActive(false);
    Other& other = object.AddComponent<Other>();
    popups.AddDefinition("Other", other);
    // Queued before the offer runs, so this popup opens first and the offer has to wait its turn.
    popups.Register("Other", NavigationType::Queue);
    Run(LevelRecords::Moves(LevelRecords::Striped(4), {}, 0));
    ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() == &other; }, 3.0));
    app.RunFor(0.5);
    // Closing the other popup must not be taken as an answer to the offer: answers ends with the
    // single true from the video.
    popups.Close();
    ASSERT_TRUE(WaitForOffer());
    WatchVideo();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The level's single offer, played through throws.
class ContinueOfferLevelTest : public ContinueOfferTest {
protected:
    std::vector<bool> gameOvers;
    engine::Subscription gameOver{LevelBehaviour::GameOver,
                                  [this](bool success) { gameOvers.push_back(success); }};
};

TEST_F(ContinueOfferLevelTest, MovesOutAgainAfterAnAcceptedContinueLoseWithoutASecondOffer) {
    driver.StartLevel(LevelRecords::Moves(LevelRecords::Striped(8), {Ball(BallId::Green)}, 1));
    ASSERT_TRUE(driver.WaitUntilReady());
    // Uses up the single move. A lone green in a striped ring makes no match, so the quest stays
    // open and the offer follows.
    ASSERT_TRUE(driver.Throw(0.0f));
    ASSERT_TRUE(WaitForOffer());
    WatchVideo();
    EXPECT_EQ(State().RemainingBalls, 5);

    // Spends the 5 bonus moves at 0, 70, 140, 210 and 280 degrees, waiting before each throw until
    // the level can take it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(driver.WaitUntilReady()) << i;
        ASSERT_TRUE(driver.Throw(i * 70.0f)) << i;
    }
    app.RunFor(3.0);
    EXPECT_EQ(gameOvers, std::vector<bool>{false});
    EXPECT_EQ(Offers(), 1);
}

TEST_F(ContinueOfferLevelTest, ACountdownOutBetweenThrowsRefusedEndsWithOneGameOver) {
    driver.StartLevel(LevelRecords::Countdown(LevelRecords::Striped(8), {Ball(BallId::Green)}, 2));
    ASSERT_TRUE(driver.WaitUntilReady());
    // The 2 second countdown runs out inside this wait of up to 5 seconds, with no ball thrown.
    ASSERT_TRUE(WaitForOffer());
    EXPECT_TRUE(gameOvers.empty());
    view->CloseButtonClicked();
    app.RunFor(3.0);  // every popup closed: the countdown, below 0, reports the loss again
    EXPECT_EQ(gameOvers, std::vector<bool>{false});
    EXPECT_EQ(Offers(), 1);
}

}  // namespace
