/*
 * Checks EditorDataController, which holds one level record and changes it through indexed edits,
 * settings, history moves and replacement of single balls. The fixture gives each test a fresh
 * headless app with a known record loaded, and a subscription to InfoUpdated counts how often the
 * record is announced. Tests act on the controller, then read the record back through State(),
 * Info() or the list getters. Loading a record announces it too, so the count goes back to zero
 * after a load when only the next step is to be counted.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/EditorDataController.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "gameplay/BallTestScene.h"
#include "support/LogCapture.h"

namespace {

BallState Ball(BallId id) {
    return BallTestScene::Ball(id);
}

// Keeps the order but drops instance ids and modifiers, so expected lists can be written as plain
// kinds.
std::vector<BallId> Kinds(const std::vector<BallState>& balls) {
    std::vector<BallId> kinds;
    for (const BallState& ball : balls) kinds.push_back(ball.BallId);
    return kinds;
}

// A data controller editing a record whose ring size is 3 and whose ball list holds five balls:
// Yellow, Green, Blue on the ring, Orange and Dynamite waiting.
class EditorDataControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = &app.GetScene().CreateObject("Editor").AddComponent<EditorDataController>();
        GameInfo info;
        // Set on the record, not on CurrentState. This is the number that puts positions 0 to 2 on
        // the ring and leaves 3 and 4 waiting.
        info.PlacedBallCount = 3;
        for (BallId id : {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange, BallId::Dynamite})
            info.CurrentState.Balls.push_back(Ball(id));
        // The ring's three kinds in another order, so an edit that reached the wrong list would
        // give a different sequence.
        info.CurrentState.CentralBalls = {Ball(BallId::Yellow), Ball(BallId::Blue), Ball(BallId::Green)};
        // Two quests, so 0 and 1 are the valid quest indices and 2 is the first one past the end.
        info.CurrentState.Quests = {QuestState{}, QuestState{QuestId::DestroySpecial}};
        data->EditLevel(std::move(info));
        // EditLevel has just announced the record; starting again from zero lets a test count its
        // own edits.
        updates = 0;
    }

    // Refers into the controller's record instead of copying it. A test that needs a state from
    // before a later edit must store it in a GameState of its own.
    const GameState& State() const { return data->Info().CurrentState; }
    // A record with history: the current state and n older snapshots, each older one with one ball fewer.
    void PlayedFor(int throws) {
        GameInfo info = data->Info();
        // Counts down so that the oldest snapshot goes in first and the newest ends on top. With
        // five balls and throws = 3 the pushes hold 2, 3 and 4 balls, and undoing meets them as 4,
        // 3, 2.
        for (int fewer = throws; fewer >= 1; --fewer) {
            GameState older = info.CurrentState;
            // throws must not exceed the number of balls: the subtraction is unsigned and would
            // wrap to a huge size.
            older.Balls.resize(older.Balls.size() - static_cast<std::size_t>(fewer));
            info.UndoStack.Push(older);
        }
        data->EditLevel(std::move(info));
        updates = 0;
    }

    // Declared first, so destroyed last: data points into its scene, and the subscription below is
    // gone before the scene is torn down.
    engine::HeadlessApp app;
    EditorDataController* data = nullptr;
    int updates = 0;
    // InfoUpdated is reached through the class and not through data, so the subscription can be
    // made before SetUp has created the controller.
    engine::Subscription counting{EditorDataController::InfoUpdated, [this](const GameInfo&) { ++updates; }};
};

TEST_F(EditorDataControllerTest, TheRingAndTheWaitingBallsAreSplitByTheRecordsRingSize) {
    EXPECT_EQ(Kinds(data->ScreenBalls()), (std::vector<BallId>{BallId::Yellow, BallId::Green, BallId::Blue}));
    EXPECT_EQ(Kinds(data->UpcomingBalls()), (std::vector<BallId>{BallId::Orange, BallId::Dynamite}));
    // Waiting indices count from the end of the ring: 0 with a ring of 3 is position 3 in Balls.
    // The Bomb goes in before Orange and the list grows to six.
    data->InsertUpcomingBall(0, Ball(BallId::Bomb));
    EXPECT_EQ(State().Balls[3].BallId, BallId::Bomb);

    // The record's field splits, not the play state's.
    GameInfo fewer = data->Info();
    // Seven places for six balls, against 1 in the play state. Split by the state's field, one
    // ball would be on the ring and five would wait.
    fewer.PlacedBallCount = 7;
    fewer.CurrentState.PlacedBallCount = 1;
    data->EditLevel(fewer);
    EXPECT_EQ(data->ScreenBalls().size(), 6u) << "every ball when there are fewer than the ring size";
    EXPECT_TRUE(data->UpcomingBalls().empty());
    // With nothing beyond the ring there is nothing to cut, and the list must not be stretched to
    // the ring size of seven either.
    data->DeleteAllUpcomingBalls();
    EXPECT_EQ(State().Balls.size(), 6u);
}

// Each list edit, the list it touches and what that list holds after it.
struct ListEdit {
    // Printed with a failed check, to tell which row of the table broke.
    const char* name;
    std::function<void(EditorDataController&)> edit;
    // Balls is read whole, ring and waiting part together, so a row for one part also shows that
    // the other part kept the right balls.
    std::function<std::vector<BallId>(const GameState&)> list;
    std::vector<BallId> expected;
};

TEST_F(EditorDataControllerTest, ListEditsChangeTheirListAndAnnounceTheRecord) {
    const auto balls = [](const GameState& state) { return Kinds(state.Balls); };
    const auto central = [](const GameState& state) { return Kinds(state.CentralBalls); };
    // Ring and waiting edits both act on Balls. SetUpcomingBall(1) means position 3 + 1 = 4 and
    // replaces Dynamite; DeleteUpcomingBall(0) takes Orange out of position 3. DeleteScreenBall(0)
    // moves the rest up, so Orange comes into the ring of three. DeleteAllCentralBalls keeps the
    // first central ball, whatever its kind.
    const std::vector<ListEdit> edits = {
        {"InsertCentralBall",
         [](EditorDataController& d) { d.InsertCentralBall(1, Ball(BallId::Disco)); },
         central,
         {BallId::Yellow, BallId::Disco, BallId::Blue, BallId::Green}},
        {"SetScreenBall",
         [](EditorDataController& d) { d.SetScreenBall(1, Ball(BallId::Bomb)); },
         balls,
         {BallId::Yellow, BallId::Bomb, BallId::Blue, BallId::Orange, BallId::Dynamite}},
        {"SetUpcomingBall",
         [](EditorDataController& d) { d.SetUpcomingBall(1, Ball(BallId::Bomb)); },
         balls,
         {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange, BallId::Bomb}},
        {"SetCentralBall",
         [](EditorDataController& d) { d.SetCentralBall(2, Ball(BallId::Bomb)); },
         central,
         {BallId::Yellow, BallId::Blue, BallId::Bomb}},
        {"DeleteScreenBall",
         [](EditorDataController& d) { d.DeleteScreenBall(0); },
         balls,
         {BallId::Green, BallId::Blue, BallId::Orange, BallId::Dynamite}},
        {"DeleteUpcomingBall",
         [](EditorDataController& d) { d.DeleteUpcomingBall(0); },
         balls,
         {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Dynamite}},
        {"DeleteCentralBall",
         [](EditorDataController& d) { d.DeleteCentralBall(0); },
         central,
         {BallId::Blue, BallId::Green}},
        {"DeleteAllUpcomingBalls",
         [](EditorDataController& d) { d.DeleteAllUpcomingBalls(); },
         balls,
         {BallId::Yellow, BallId::Green, BallId::Blue}},
        {"DeleteAllCentralBalls",
         [](EditorDataController& d) { d.DeleteAllCentralBalls(); },
         central,
         {BallId::Yellow}},
    };
    // A copy, loaded again for each row, so that no edit builds on the one before.
    const GameInfo start = data->Info();
    for (const ListEdit& edit : edits) {
        data->EditLevel(start);
        // Drops the announcement made by the load, so the one expected below is the edit's.
        updates = 0;
        edit.edit(*data);
        EXPECT_EQ(edit.list(State()), edit.expected) << edit.name;
        EXPECT_EQ(updates, 1) << edit.name;
    }

    data->EditLevel(start);
    // Index 2 is the end of the two quests, so this appends. Then 0 is replaced and 1, the
    // DestroySpecial quest, is removed, which leaves the replaced quest followed by the added one.
    data->AddQuest(2, QuestState{QuestId::MergeBallsOfType});
    data->SetQuest(0, QuestState{QuestId::MergeBallWithModifier});
    data->DeleteQuest(1);
    ASSERT_EQ(data->Quests().size(), 2u);
    EXPECT_EQ(data->Quests()[0].QuestId, QuestId::MergeBallWithModifier);
    EXPECT_EQ(data->Quests()[1].QuestId, QuestId::MergeBallsOfType);
    data->DeleteAllQuests();
    EXPECT_TRUE(data->Quests().empty());

    // Keeping the first central ball must also work when there is none: the list stays empty and
    // no ball is made up.
    GameInfo noCentre = start;
    noCentre.CurrentState.CentralBalls.clear();
    data->EditLevel(noCentre);
    data->DeleteAllCentralBalls();
    EXPECT_TRUE(data->CentralBalls().empty());
}

TEST_F(EditorDataControllerTest, AnIndexOutsideItsListChangesNothingAndAnnouncesNothing) {
    const GameInfo before = data->Info();
    // Capturing has to start before the calls below, each of which must log one error.
    test::LogCapture log;
    // With five balls, two of them waiting, and two quests, 5 is one past the last ball and 2 is
    // one past the last waiting ball or quest. An insert may also go at the end, so its first bad
    // waiting index is 3; -1 covers the lower side.
    data->SetScreenBall(5, Ball(BallId::Bomb));
    data->DeleteUpcomingBall(2);
    data->InsertUpcomingBall(3, Ball(BallId::Bomb));
    data->InsertCentralBall(-1, Ball(BallId::Bomb));
    data->DeleteQuest(2);
    EXPECT_EQ(data->Info(), before);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 5u);
    data->InsertUpcomingBall(2, Ball(BallId::Bomb));
    EXPECT_EQ(State().Balls.back().BallId, BallId::Bomb) << "inserting at the end is in range";
}

TEST_F(EditorDataControllerTest, SettingsGoIntoThePlayStateOnlyWhileTheRecordHasNoHistory) {
    // No snapshot exists yet, so a value goes to both the record and its play state. What
    // SetRemainingBalls is given is kept as BallCounts in the record and as RemainingBalls in the
    // state.
    data->SetTimeInSeconds(40);
    data->SetRemainingBalls(12);
    data->SetPlacedBallCount(9);
    data->SetLoseCondition(LoseConditionTypes::RemainingBalls);
    data->SetIsRepeatable(false);
    EXPECT_EQ(data->Info().TimeInSeconds, 40);
    EXPECT_EQ(State().TimeInSeconds, 40);
    EXPECT_EQ(data->Info().BallCounts, 12);
    EXPECT_EQ(State().RemainingBalls, 12);
    EXPECT_EQ(State().PlacedBallCount, 9);
    EXPECT_EQ(data->LoseCondition(), LoseConditionTypes::RemainingBalls);
    EXPECT_FALSE(data->IsRepeatable());

    // One snapshot is enough to count as history. From here the getters give 80, 5 and 4 while the
    // state keeps 40, 12 and 9.
    PlayedFor(1);
    // A copy, so that the later comparison is with the state before the setters and not with
    // itself.
    const GameState played = State();
    data->SetTimeInSeconds(80);
    data->SetRemainingBalls(5);
    data->SetPlacedBallCount(4);
    EXPECT_EQ(data->TimeInSeconds(), 80);
    EXPECT_EQ(data->RemainingBalls(), 5);
    EXPECT_EQ(data->PlacedBallCount(), 4);
    EXPECT_EQ(State(), played);
    EXPECT_EQ(updates, 0) << "the setters announce nothing";
}

TEST_F(EditorDataControllerTest, ANewLevelKeepsTheQuestsAndSettingsAndDealsARandomRing) {
    GameInfo info = data->Info();
    info.levelId = 12;
    info.BallCounts = 21;
    info.TimeInSeconds = 45;
    info.PlacedBallCount = 6;
    info.CurrentState.ThrownBallCount = 4;
    info.CurrentState.UpcomingBalls = {Ball(BallId::Blue)};
    info.UndoStack.Push(info.CurrentState);
    data->EditLevel(info);
    updates = 0;

    data->EditNewLevel();
    const GameState& state = State();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(data->IsPlaying());
    EXPECT_EQ(data->Info().levelId, 12);
    EXPECT_EQ(state.Quests, info.CurrentState.Quests);
    EXPECT_EQ(state.ThrownBallCount, 4);
    // The test gave these three numbers to the record alone; the new state takes 21, 45 and 6 from
    // its BallCounts, TimeInSeconds and PlacedBallCount.
    EXPECT_EQ(state.RemainingBalls, 21);
    EXPECT_EQ(state.TimeInSeconds, 45);
    EXPECT_EQ(state.PlacedBallCount, 6);
    EXPECT_TRUE(state.UpcomingBalls.empty());
    ASSERT_EQ(state.CentralBalls.size(), 1u);
    // The central ball is marked Random but its kind is still Empty, whereas the ring's balls
    // below are marked Random with a kind already drawn.
    EXPECT_EQ(state.CentralBalls[0].BallId, BallId::Empty);
    EXPECT_EQ(state.CentralBalls[0].IdDefinition, BallIdDefinition::Random);
    ASSERT_EQ(state.Balls.size(), 6u);
    for (const BallState& ball : state.Balls) {
        EXPECT_EQ(ball.IdDefinition, BallIdDefinition::Random);
        // The draw is not fixed, so the test checks a range, which relies on the order of the
        // enum's values from Yellow to Orange.
        EXPECT_GE(ball.BallId, BallId::Yellow);
        EXPECT_LE(ball.BallId, BallId::Orange);
        EXPECT_TRUE(ball.Modifiers.empty());
    }
    // Balls need ids of their own because SetBall finds a ball by its id.
    EXPECT_NE(state.Balls[0].InstanceId, state.Balls[1].InstanceId);

    // A ring of zero deals no balls, yet the centre still gets its one ball.
    data->SetPlacedBallCount(0);
    data->Initialize();
    EXPECT_TRUE(State().Balls.empty());
    EXPECT_EQ(State().CentralBalls.size(), 1u);
    EXPECT_EQ(updates, 1) << "Initialize announces nothing";
}

TEST_F(EditorDataControllerTest, UndoAndRedoMoveStatesBetweenTheHistoryAndTheRedoStack) {
    EXPECT_FALSE(data->CanUndo());
    data->Undo();
    data->Redo();
    EXPECT_EQ(updates, 0) << "empty stacks do nothing";

    // Five balls now, over snapshots of 4, 3 and 2, so the third undo lands on 2.
    PlayedFor(3);
    const GameState newest = State();
    EXPECT_TRUE(data->CanUndo());
    for (int i = 0; i < 3; ++i) data->Undo();
    EXPECT_FALSE(data->CanUndo());
    EXPECT_TRUE(data->CanRedo());
    EXPECT_EQ(State().Balls.size(), 2u) << "the oldest snapshot";
    EXPECT_EQ(updates, 3);
    // A fourth undo finds the history empty and must not announce.
    data->Undo();
    EXPECT_EQ(updates, 3);

    for (int i = 0; i < 3; ++i) data->Redo();
    EXPECT_EQ(State(), newest);
    EXPECT_FALSE(data->CanRedo());
    EXPECT_EQ(data->Info().UndoStack.Count(), 3);

    // An edit between an undo and a redo: the edited state joins the history, the redone one is current.
    data->Undo();
    data->SetScreenBall(0, Ball(BallId::Disco));
    const GameState edited = State();
    data->Redo();
    EXPECT_EQ(State(), newest);
    // front() is the newest snapshot, so the edit made after the undo is not lost when the redone
    // state replaces it.
    EXPECT_EQ(data->Info().UndoStack.Snapshots().front(), edited);
}

TEST_F(EditorDataControllerTest, SetBallReplacesTheBallWithThatIdInTheRingAndTheCentre) {
    GameInfo info = data->Info();
    const std::string id = info.CurrentState.Balls[1].InstanceId;
    // Puts one id into both lists, so a single SetBall has two balls to replace and must still
    // announce just once.
    info.CurrentState.CentralBalls[2].InstanceId = id;
    data->EditLevel(info);
    updates = 0;
    std::vector<std::string> announced;
    engine::Subscription balls(
        EditorDataController::BallUpdated,
        [&](const std::string& ballId, const BallState&) { announced.push_back(ballId); });

    BallState iced = Ball(BallId::Orange);
    iced.Modifiers.push_back(Modifier{BallModifier::IceBall, true});
    EXPECT_TRUE(data->SetBall(id, iced));
    EXPECT_EQ(State().Balls[1], iced);
    EXPECT_EQ(State().CentralBalls[2], iced);
    EXPECT_EQ(announced, std::vector<std::string>{id});
    EXPECT_EQ(updates, 0) << "a ball's change is not a record's";

    EXPECT_FALSE(data->SetBall("no such ball", iced));
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(EditorDataControllerTest, ALoadedRecordIsTakenOverAndAnExportIsACopy) {
    GameInfo info;
    info.levelId = 77;
    info.CurrentState.Balls = {Ball(BallId::Green)};
    data->EditLevel(info);
    EXPECT_EQ(data->Info(), info);
    // The count was zero after SetUp, so this one is the load's own announcement.
    EXPECT_EQ(updates, 1);
    GameInfo exported = data->ExportWithState();
    exported.CurrentState.Balls.clear();
    EXPECT_EQ(State().Balls.size(), 1u);
    // Announces the record as it stands, with no edit behind it.
    data->UpdateInfo();
    EXPECT_EQ(updates, 2);
    data->SetCurrentTab("Quests");
    EXPECT_EQ(data->CurrentTab(), "Quests");
}

}  // namespace
