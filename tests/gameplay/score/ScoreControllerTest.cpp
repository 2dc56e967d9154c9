/*
 * Follows points from a match to the places they end up: the level score, the combo and change
 * events, the stored total, the leaderboard report and the score text. The fixture puts one
 * ScoreController in a headless scene, and the tests reach it through its static Instance. Matches
 * are fed in by calling AddScore directly or by raising the ball sorting events. Points first
 * gather in the level score; the hand-over cases then fix which sequence of game over, panel
 * closing and quitting moves them into PlayerData.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/score/ScoreTextBehaviour.h"
#include "services/OstGmControllerBase.h"
#include "support/LogCapture.h"

namespace {

class ScoreControllerTest : public ::testing::Test {
protected:
    // A frame runs after the component is added, so the controller has started before a test uses
    // Instance or raises an event.
    void SetUp() override {
        scoreObject.AddComponent<ScoreController>();
        app.Step();
    }

    ScoreController& Score() { return *ScoreController::Instance(); }
    // Returns the points of this one match, combo and multiplier included, not the running total.
    double Match(int balls) { return static_cast<double>(Score().AddScore(balls)); }

    test::LogCapture log;
    engine::HeadlessApp app;
    // Bound to an object that the app's scene owns, so it must be declared after app.
    engine::GameObject& scoreObject = app.GetScene().CreateObject("Score");
};

// Points expected for matches of 3, 4 and 5 balls in one chain. The factor grows by 0.2 per match:
// 3 x 1.0 = 3, 4 x 1.2 = 4.8, 5 x 1.4 = 7. Multiplier 2 doubles each of them.
struct ComboCase {
    int multiplier;
    std::vector<double> points;
};

void PrintTo(const ComboCase& c, std::ostream* os) {
    *os << "multiplier " << c.multiplier;
}

class ComboPointsTest : public ScoreControllerTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboPointsTest, AChainOf3Then4Then5RaisesEachMatchBy20Percent) {
    PlayerData::SetCurrentMultiplier(GetParam().multiplier);
    std::vector<int> combos;
    engine::Subscription combo(ScoreController::OnComboMerge, [&](int number) { combos.push_back(number); });
    std::vector<double> shown;
    engine::Subscription changed(ScoreController::ScoreChanged,
                                 [&](ScientificFloat total) { shown.push_back(static_cast<double>(total)); });

    // A braced list evaluates its elements from left to right, which the chain depends on; as
    // arguments of an ordinary call the three matches could run in any order.
    const std::vector<double> points{Match(3), Match(4), Match(5)};

    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i], GetParam().points[i], 1e-4) << i;
    // The first match of a chain raises no combo event; the second reports 2 and the third 3.
    EXPECT_EQ(combos, (std::vector<int>{2, 3}));
    const double total = GetParam().points[0] + GetParam().points[1] + GetParam().points[2];
    EXPECT_NEAR(static_cast<double>(Score().LevelScore()), total, 1e-4);
    // Has to stop the test on a mismatch, because back() on an empty vector is undefined.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown.back(), total, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, ComboPointsTest,
                         ::testing::Values(ComboCase{1, {3.0, 4.8, 7.0}}, ComboCase{2, {6.0, 9.6, 14.0}}),
                         [](const ::testing::TestParamInfo<ComboCase>& info) {
                             return "Multiplier" + std::to_string(info.param.multiplier);
                         });

TEST_F(ScoreControllerTest, TheEndOfAResolutionStartsTheNextChainWithoutCombo) {
    std::vector<int> combos;
    engine::Subscription combo(ScoreController::OnComboMerge, [&](int number) { combos.push_back(number); });
    BallSortingController::BallsMatched.Raise(3, glm::vec3(0.0f));
    BallSortingController::MatchActionsCompleted.Raise();
    BallSortingController::BallsMatched.Raise(3, glm::vec3(0.0f));

    EXPECT_TRUE(combos.empty());
    // Two separate chains give 3 + 3 = 6. Had the combo carried over, the second match would count
    // 3.6 and the total would be 6.6.
    EXPECT_NEAR(static_cast<double>(Score().LevelScore()), 6.0, 1e-4);
}

TEST_F(ScoreControllerTest, EnablingTheControllerForANewLevelStartsItsScoreAtZero) {
    Match(3);
    Score().SetEnabled(false);
    Score().SetEnabled(true);
    EXPECT_EQ(Score().LevelScore(), ScientificFloat::Zero);
}

// One way of leaving a level and where its score must end up. The flags are applied in the order
// gameOver, panelCloses, quit, and success matters only when gameOver is set.
struct HandOverCase {
    const char* name;
    bool gameOver;
    bool success;
    bool panelCloses;
    bool quit;
    double storedAfter;
    bool sent;
};

void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreHandOverTest : public ScoreControllerTest, public ::testing::WithParamInterface<HandOverCase> {};

// Stored total 100, a level score of 10, a victory panel that shows 30 (the score times the arrow).
TEST_P(ScoreHandOverTest, OnlyAWonLevelsScoreReachesTheTotalAndTheLeaderboard) {
    const HandOverCase& c = GetParam();
    std::vector<double> reported;
    engine::Subscription reporting{
        ScoreController::LevelScoreAdded,
        [&reported](const ScientificFloat& score) { reported.push_back(static_cast<double>(score)); }};
    PlayerData::SetScore(ScientificFloat(100));
    // Ten balls as the first match of a chain at multiplier 1 score exactly 10.
    Match(10);
    if (c.gameOver) LevelBehaviour::GameOver.Raise(c.success);
    if (c.panelCloses) Score().VictoryScreenClosing(ScientificFloat(30));
    if (c.quit) OstGmControllerBase::ApplicationQuit.Raise();

    EXPECT_NEAR(static_cast<double>(PlayerData::Score()), c.storedAfter, 1e-4);
    // The leaderboard gets the 30 from the closing panel. Quitting on the victory panel still
    // stores the 10, giving 110, but reports nothing.
    EXPECT_EQ(reported, c.sent ? std::vector<double>{30.0} : std::vector<double>{}) << "for the leaderboard";
}

// In WonPanelClosesThenQuit the total stays at 100 + 30 = 130: the quit after the panel has closed
// must not add the level's 10 a second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreHandOverTest,
    ::testing::Values(HandOverCase{"LostThenQuit", true, false, false, true, 100.0, false},
                      HandOverCase{"WonThenQuitOnVictoryPanel", true, true, false, true, 110.0, false},
                      HandOverCase{"WonThenPanelCloses", true, true, true, false, 130.0, true},
                      HandOverCase{"WonPanelClosesThenQuit", true, true, true, true, 130.0, true},
                      HandOverCase{"QuitMidLevel", false, false, false, true, 100.0, false}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

TEST_F(ScoreControllerTest, TheScoreTextShowsTheStoredTotalThenEveryChange) {
    PlayerData::SetScore(ScientificFloat(100));
    engine::GameObject& label = app.GetScene().CreateObject("Score Text");
    label.AddComponent<engine::ui::RectTransform>();
    engine::ui::Text& text = label.AddComponent<engine::ui::Text>();
    engine::GameObject& star = app.GetScene().CreateObject("Star");
    star.AddComponent<engine::ui::RectTransform>();
    engine::ui::Image& icon = star.AddComponent<engine::ui::Image>();
    ScoreTextBehaviour& score = label.AddComponent<ScoreTextBehaviour>();
    score.SetViews(&icon, &text);
    // The views were set after the component was added, so it is switched off and on to go through
    // enabling with them in place.
    score.SetEnabled(false);
    score.SetEnabled(true);
    EXPECT_EQ(text.GetText(), "100");
    EXPECT_EQ(score.IconPosition(), &star.transform());

    Match(5);
    // The text shows the stored 100 plus the 5 points of the running level.
    EXPECT_EQ(text.GetText(), "105");
}

}  // namespace
