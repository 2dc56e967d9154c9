/*
 * Follows a level from the editor to the clipboard through the exporter, and from text back into
 * the editor through the importer. The tests work the real dialogs of an editor scene: they set a
 * field's text, raise a button's click and then look at the clipboard, the edited record and the
 * dialogs. The clipboard is shared by the whole process, so the set-up empties it before each
 * test. The last test closes the circle by comparing two exports of one level and the bot games
 * played from the list and from the exported file.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestScene.h"
#include "core/DeepCopyExtension.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/LevelRecordJson.h"
#include "gameplay/bot/BotSession.h"
#include "gameplay/bot/LevelFile.h"
#include "platform/Clipboard.h"
#include "support/LogCapture.h"

namespace {

// InstanceId stays as the constructor made it. Copies of a ball keep that id, which lets the
// history test recognise one ball across several snapshots.
BallState Ball(BallId id, BallSource source = BallSource::Ring) {
    BallState ball;
    ball.BallId = id;
    ball.IdDefinition = BallIdDefinition::Specified;
    ball.Source = source;
    return ball;
}

// Gives the ids in list order, so comparing two results checks both which balls are there and how
// they are ordered.
std::vector<std::string> Ids(const std::vector<BallState>& balls) {
    std::vector<std::string> ids;
    for (const BallState& ball : balls) ids.push_back(ball.InstanceId);
    return ids;
}

// The editor switched on, with an empty clipboard.
class LevelExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor.controller->SetEnabled(true);
        // Without this a failed export could pass on the text an earlier test left behind; parsing
        // an empty text throws instead.
        platform::Clipboard::SetText("");
    }

    // Opens the exporter, types the id and presses Export.
    void ExportAs(const std::string& id) {
        // The id goes in after the exporter is open, because its check on the text decides whether
        // the export button can be used.
        editor.controller->OpenExporter();
        editor.exporter->Controls().idInput->SetText(id);
        editor.exporter->Controls().exportButton->OnClick.Raise();
    }
    // The clipboard's level, read as a level file is.
    static GameInfo Copied() {
        GameInfo level;
        // Parsing throws when the clipboard holds no JSON, which fails the calling test at this
        // point.
        LevelRecordJson::Read(nlohmann::json::parse(platform::Clipboard::GetText()), level, "",
                              EditorBalls::Allowed);
        return level;
    }
    // Opens the importer and types the text into its field.
    void TypeLevel(const std::string& text) {
        editor.controller->OpenImporter();
        editor.importer->Controls().jsonInput->SetText(text);
    }
    bool CanImport() const { return editor.importer->Controls().importButton->IsInteractable(); }
    bool MarkerShown() const { return editor.importer->Controls().invalidInputError->ActiveSelf(); }
    std::string Marker() const { return editor.importer->Controls().invalidInputText->GetText(); }

    EditorTestScene editor;
};

TEST_F(LevelExchangeTest, TheIdFieldTakesA32BitIntegerWithBlanksAndASignAndNamesWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;
        std::int32_t id;
    };
    // The order of the rows matters: the last column is the id the exporter remembers, and a
    // faulty text leaves the previous one in place. After 2147483647 is taken, each faulty row
    // therefore still expects it. Blanks are allowed around the number but not inside it, so " 42
    // " passes and "4 2" does not.
    const std::vector<Case> cases = {
        {" 42 ", "", 42},
        {"-7", "", -7},
        {"+8", "", 8},
        {"2147483647", "", 2147483647},
        {"4x", "ID must be an integer.", 2147483647},
        {"", "ID is empty", 2147483647},
        {" \t", "ID is empty", 2147483647},
        {"2147483648", "ID must be an integer.", 2147483647},
        {"+-1", "ID must be an integer.", 2147483647},
        {"4 2", "ID must be an integer.", 2147483647},
    };
    editor.controller->OpenExporter();
    const ExportLevelView::SceneValues& controls = editor.exporter->Controls();
    for (const Case& c : cases) {
        controls.idInput->SetText(c.text);
        EXPECT_EQ(controls.invalidInputError->GetText(), c.error) << '"' << c.text << '"';
        // The message sits inside a parent object, and it is the parent that is switched on and
        // off with the fault.
        EXPECT_EQ(controls.invalidInputError->transform().Parent()->gameObject().ActiveSelf(),
                  !c.error.empty())
            << '"' << c.text << '"';
        EXPECT_EQ(controls.exportButton->IsInteractable(), c.error.empty()) << '"' << c.text << '"';
        EXPECT_EQ(editor.exporter->CachedId(), c.id) << '"' << c.text << '"';
    }

    // After the faulty rows a valid id works again, and it is written as a JSON number, not as a
    // string.
    ExportAs("-7");
    EXPECT_EQ(nlohmann::json::parse(platform::Clipboard::GetText())["levelId"], -7);
}

TEST_F(LevelExchangeTest, ALevelWithoutHistoryExportsItsRingCutToTheRingSizeWithEveryModifierActive) {
    GameInfo level;
    // The ring below gets five balls against a size of three, so the export has to drop the last
    // two.
    level.PlacedBallCount = 3;
    for (BallId id : {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange, BallId::Yellow})
        level.CurrentState.Balls.push_back(Ball(id));
    // One modifier is already spent and one still active: the first must come back active and the
    // second must stay as it is.
    level.CurrentState.Balls[1].Modifiers = {{BallModifier::IceBall, false},
                                             {BallModifier::LockedBall, true}};
    level.CurrentState.CentralBalls = {Ball(BallId::Green)};
    level.CurrentState.UpcomingBalls = {Ball(BallId::Blue)};
    level.CurrentState.CentralBalls[0].Modifiers = {{BallModifier::LockedBall, false}};
    level.CurrentState.Quests = {{QuestId::MergeBalls, 12}};
    editor.data->EditLevel(level);
    // The menu is opened so that finding it inactive after the export proves the export closed it.
    editor.controller->ToggleOptionsMenu(true);

    ExportAs(" 42 ");
    const std::string text = platform::Clipboard::GetText();
    EXPECT_EQ(text.find_first_of("\n "), std::string::npos) << "compact text";
    const GameInfo copied = Copied();
    // The expected level is the edited one with just these changes: the typed id, the first three
    // ring balls (Yellow, Green, Blue), and the two spent modifiers made active, one in the ring
    // and one in the centre.
    GameInfo expected = level;
    expected.levelId = 42;
    expected.CurrentState.Balls.resize(3);
    expected.CurrentState.Balls[1].Modifiers[0].Active = true;
    expected.CurrentState.CentralBalls[0].Modifiers[0].Active = true;
    EXPECT_EQ(copied, expected);
    // Cutting the ring and reviving modifiers must happen on a copy, or exporting would change the
    // level being edited.
    EXPECT_EQ(editor.data->Info(), level) << "the edited record is left as it was";

    EXPECT_FALSE(editor.exporter->IsActive());
    EXPECT_FALSE(editor.menu->IsActive());
    EXPECT_EQ(editor.exporter->Controls().idInput->GetText(), "");
    const std::vector<ToastController::ToastData> toasts = editor.toasts->ToastList();
    // An ASSERT, because the lines after it index the first toast.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].Message, "Exported and copied!");
    EXPECT_EQ(toasts[0].Duration, 3.0f);
}

// Two throws: the first matched two ring balls with the thrown one and the ring took two waiting
// balls; the second matched into a dynamite, and a waiting ball and one that came from nowhere the
// history knows (iced, the ice broken) filled the ring.
TEST_F(LevelExchangeTest, APlayedLevelExportsItsStartWithThrownAndRefillBallsBackAndMatchBornBallsGone) {
    // The colours make the two matches possible: Green c1 goes with r2 and r3, and Yellow c2 later
    // goes with r1 and u1.
    const BallState r1 = Ball(BallId::Yellow), r2 = Ball(BallId::Green), r3 = Ball(BallId::Green),
                    r4 = Ball(BallId::Blue);
    const BallState u1 = Ball(BallId::Yellow), u2 = Ball(BallId::Orange), u3 = Ball(BallId::Blue);
    const BallState c1 = Ball(BallId::Green, BallSource::Central),
                    c2 = Ball(BallId::Yellow, BallSource::Central);
    const BallState n1 = Ball(BallId::Orange, BallSource::Central),
                    n2 = Ball(BallId::Blue, BallSource::Central);
    const BallState dynamite = Ball(BallId::Dynamite, BallSource::Match);
    // This ball is in neither of the two earlier states, so the export can't learn from the
    // history where it came from.
    BallState stranger = Ball(BallId::Orange);
    stranger.Modifiers = {{BallModifier::IceBall, false}};

    GameState start;
    start.Balls = {r1, r2, r3, r4};
    start.UpcomingBalls = {u1, u2, u3};
    start.CentralBalls = {c1, c2};
    start.Quests = {{QuestId::MergeBalls, 10, BallId::Empty, BallModifier::None, BallSpecialty::None, 0}};
    start.PlacedBallCount = 4;
    start.RemainingBalls = 20;
    // r2 and r3 are gone, and u1 and u2 moved from the waiting list into the ring, which holds
    // four again. The centre lost c1 and gained n1.
    GameState afterFirst = start;
    afterFirst.Balls = {r1, r4, u1, u2};
    afterFirst.UpcomingBalls = {u3};
    afterFirst.CentralBalls = {c2, n1};
    afterFirst.Quests[0].Current = 3;
    afterFirst.ThrownBallCount = 1;
    afterFirst.RemainingBalls = 19;
    // Of the ring before it only r4 and u2 remain; the dynamite and the stranger fill the two
    // places that r1 and u1 left.
    GameState afterSecond = afterFirst;
    afterSecond.Balls = {dynamite, r4, u2, stranger};
    afterSecond.CentralBalls = {n1, n2};
    afterSecond.Quests[0].Current = 6;
    afterSecond.ThrownBallCount = 2;
    afterSecond.RemainingBalls = 18;

    GameInfo level;
    level.PlacedBallCount = 4;
    level.CurrentState = afterSecond;
    // Pushed oldest first, each entry being the state before a throw. The state after the second
    // throw is the current one and isn't on the stack.
    level.UndoStack.Push(start);
    level.UndoStack.Push(afterFirst);
    editor.data->EditLevel(level);
    // The capture has to exist before the export, whose log lines are checked at the end.
    test::LogCapture log;
    ExportAs("5");

    const GameInfo copied = Copied();
    // The expected lists come from undoing the second throw before the first. In the waiting list
    // {u3} becomes {stranger, u3}, then {u1, stranger, u3}, then {u2, u1, stranger, u3}. In the
    // centre c2 and then c1 go in front of {n1, n2}.
    const GameState& state = copied.CurrentState;
    EXPECT_EQ(Ids(state.Balls), Ids(start.Balls));
    EXPECT_EQ(Ids(state.CentralBalls), (Ids({c1, c2, n1, n2}))) << "the thrown balls are back in the centre";
    // Each refill ball goes to the front in the order the ring held them, so the two of the first
    // throw swap places.
    EXPECT_EQ(Ids(state.UpcomingBalls), (Ids({u2, u1, stranger, u3}))) << "the refill balls wait again";
    // The stranger's broken ice has to be whole again, since a level starts with its modifiers
    // unspent.
    for (const BallState& ball : state.UpcomingBalls)
        for (const Modifier& modifier : ball.Modifiers) EXPECT_TRUE(modifier.Active) << ball.InstanceId;
    // Quest progress, the throw count and the remaining balls return to the values of the oldest
    // state, and the history itself is left out.
    EXPECT_EQ(state.Quests, start.Quests);
    EXPECT_EQ(state.ThrownBallCount, 0);
    EXPECT_EQ(state.RemainingBalls, 20);
    EXPECT_EQ(copied.UndoStack.Count(), 0);
    EXPECT_EQ(platform::Clipboard::GetText().find(dynamite.InstanceId), std::string::npos)
        << "the match's dynamite is gone";
    // The export logs the id of the ball it could not trace but put back on the waiting list. The
    // dynamite is dropped without a log line.
    EXPECT_TRUE(log.Contains(engine::LogChannel::Info, "<color=#17FF00>Remaining insertedOrange GUID: " +
                                                           stranger.InstanceId + "</color>"));
    EXPECT_FALSE(log.Contains(dynamite.InstanceId));
}

TEST_F(LevelExchangeTest, ImportTakesOnlyALevelTheGameCanPlayAndShowsTheFirstFault) {
    struct Case {
        std::string text;
        // Empty for a valid text; otherwise the start of the fault shown.
        std::string fault;
    };
    const std::string oneBall = R"({"BallId":1,"IdDefinition":0})";
    // The faults go from the outside in: no JSON, no object, no play state, no ball list, then
    // single values out of range. Either ball list is enough and it may be empty, while a number
    // that is present must be within its range.
    const std::vector<Case> cases = {
        {"not a level", "the level text is not JSON"},
        {"", "the level text is empty"},
        {"  \n ", "the level text is empty"},
        {"[1,2]", "expected a level object"},
        {R"({"levelId":1})", "CurrentState: the level has no play state"},
        {R"({"CurrentState":{"Quests":[]}})", "CurrentState: names neither a Balls nor a CentralBalls list"},
        {R"({"CurrentState":{"Balls":[]}})", ""},
        {R"({"CurrentState":{"CentralBalls":[)" + oneBall + "]}}", ""},
        {R"({"PlacedBallCount":2000000000,"CurrentState":{"Balls":[]}})",
         "PlacedBallCount: 2000000000 is outside the allowed range 1 to 20"},
        {R"({"BallCounts":-5,"CurrentState":{"Balls":[]}})", "BallCounts: -5 is outside the allowed range"},
        {R"({"CurrentState":{"Balls":[{"BallId":12,"IdDefinition":0}]}})",
         "CurrentState.Balls[0].BallId: 12 is not a BallId"},
        {R"({"CurrentState":{"Balls":[{"BallId":1,"IdDefinition":0,"Modifiers":[{"Id":3,"Active":true}]}]}})",
         ""},
    };
    for (const Case& c : cases) {
        TypeLevel(c.text);
        EXPECT_EQ(CanImport(), c.fault.empty()) << c.text;
        EXPECT_EQ(MarkerShown(), !c.fault.empty()) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An empty fault matches any text; for valid levels the check on MarkerShown does
        // the work.
        EXPECT_EQ(Marker().rfind(c.fault, 0), 0u) << c.text << " shows " << Marker();
        // Closing keeps the faulty text in the field. Reopening must check it again, so that
        // Import stays blocked, yet show no marker before the user has typed.
        if (!c.fault.empty()) {
            editor.importer->Close();
            editor.controller->OpenImporter();
            EXPECT_FALSE(MarkerShown()) << "opening checks without the marker: " << c.text;
            EXPECT_FALSE(CanImport()) << c.text;
        }
    }
}

TEST_F(LevelExchangeTest, ImportMakesThePastedLevelTheEditedOneWithItsHistoryAndKeepsTheText) {
    GameInfo level;
    level.levelId = 9;
    level.LoseCondition = LoseConditionTypes::RemainingBalls;
    level.PlacedBallCount = 2;
    level.CurrentState.Balls = {Ball(BallId::Yellow), Ball(BallId::Blue)};
    level.CurrentState.CentralBalls = {Ball(BallId::Green)};
    level.CurrentState.Quests = {{QuestId::MergeBallsOfType, 4, BallId::Blue}};
    // The entries give the level a history, so the import can be seen to bring the undo stack
    // along.
    for (int i = 0; i < 3; ++i) level.UndoStack.Push(level.CurrentState);
    platform::Clipboard::SetText(level.ToJson());
    // The reader is a static setting of all input fields. It is set for this one paste and taken
    // away right after, so later tests don't inherit it.
    engine::ui::InputField::SetClipboardReader(&platform::Clipboard::GetText);
    editor.controller->OpenImporter();
    engine::ui::InputField& field = *editor.importer->Controls().jsonInput.Get();
    field.Paste();
    engine::ui::InputField::SetClipboardReader(nullptr);
    ASSERT_TRUE(CanImport()) << Marker();

    editor.importer->Controls().importButton->OnClick.Raise();
    // The comparison covers the whole record, and the two checks after it show that the imported
    // history can be used for undoing.
    EXPECT_EQ(editor.data->Info(), level);
    EXPECT_TRUE(editor.data->CanUndo());
    EXPECT_TRUE(editor.undo->gameObject().ActiveSelf());
    EXPECT_FALSE(editor.importer->IsActive());
    // Importing leaves the text in the field, whereas cancelling below empties it.
    EXPECT_EQ(field.GetText(), level.ToJson());

    editor.controller->OpenImporter();
    editor.importer->Controls().cancelButton->OnClick.Raise();
    EXPECT_EQ(field.GetText(), "") << "cancel clears the field";
}

TEST_F(LevelExchangeTest, AListLevelExportedImportedAndExportedAgainGivesTheSameTextAndTheSameBotGame) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    // The first level, the one at index 20 and the last stand for the list, which therefore needs
    // at least 21 levels.
    for (std::int32_t index : {0, 20, levels.Count() - 1}) {
        const GameInfo& original = levels[index];
        // The editor gets a deep copy, so the level in the list stays untouched for the bot game
        // further down.
        editor.data->EditLevel(DeepCopyExtension::DeepCopy(original));
        ExportAs(std::to_string(original.levelId));
        const std::string first = platform::Clipboard::GetText();

        TypeLevel(first);
        ASSERT_TRUE(CanImport()) << Marker();
        editor.importer->Controls().importButton->OnClick.Raise();
        ExportAs(std::to_string(original.levelId));
        // Import followed by export must lose or reorder nothing, down to the last character of
        // the text.
        EXPECT_EQ(platform::Clipboard::GetText(), first) << "level " << original.levelId;

        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                           ("exported-" + std::to_string(original.levelId) + ".json");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before LevelFile reads it.
        std::ofstream(file) << first;
        std::ostringstream listed, filed;
        // Both sessions get the same arguments and differ only in the level's source, so any
        // difference in their reports comes from the exported file.
        BotSession(BotSession::Kind::Greedy, 3, listed).Play(original);
        BotSession(BotSession::Kind::Greedy, 3, filed).Play(LevelFile::Read(file));
        // Two empty reports would be equal too, so this first makes sure that a game was really
        // reported.
        EXPECT_NE(listed.str().find("throws"), std::string::npos) << listed.str();
        EXPECT_EQ(filed.str(), listed.str());
    }
}

}  // namespace
