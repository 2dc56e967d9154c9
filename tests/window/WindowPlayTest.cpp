/*
 * Plays the game and its level editor through a real window with mouse, keys, clipboard and
 * virtual joysticks, then checks both the game's state and the pixels drawn. One base fixture adds
 * the throw gesture and a colour check of the ring; the fixtures built on it differ in where they
 * start: in a level, on the menu with the editor kept, or on the menu with chests switched on.
 * Input takes effect as frames are stepped, so the tests step after sending it, and they wait for
 * the ring to come to rest before reading what a throw did.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "GameWindowTest.h"
#include "app/ChestScreens.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "economy/playpage/CoinTextBehaviour.h"
#include "editor/ContextMenuButton.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/ImportLevelView.h"
#include "editor/ToastController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallArt.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallNames.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/UndoElement.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/LoseConditionElement.h"
#include "gameplay/score/ScoreTextBehaviour.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/Clipboard.h"
#include "platform/console/DebugConsoleWindow.h"

namespace {

// Simulated seconds.
constexpr double kRestSeconds = 30.0;

// Behind the score and the level's counter.
constexpr engine::Color kBarColour{0.2f, 0.23f, 0.36f, 1.0f};
// Applies to each channel on its own: a red of 0.15 to 0.25 passes for the bar's 0.2.
constexpr float kBarTolerance = 0.05f;
// In degrees to either side of the wanted hue, so a hue of 50 accepts 40 to 60.
constexpr float kHueTolerance = 10.0f;
// The kinds the ring check can tell apart by hue; balls of other kinds are passed over there.
constexpr BallId kColours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};

// The rectangle with a share of its size taken off each side, away from edges drawn half over.
engine::ScreenRect Inset(const engine::ScreenRect& rect, float share) {
    // A share of 0.1 turns a rectangle of 200 by 50 into one of 160 by 40, moved in by 20 and 5.
    // The share has to stay below 0.5, or nothing is left.
    return {rect.x + rect.width * share, rect.y + rect.height * share, rect.width * (1 - 2 * share),
            rect.height * (1 - 2 * share)};
}

bool IsColour(BallId id) {
    return std::find(std::begin(kColours), std::end(kColours), id) != std::end(kColours);
}

// The window game with a throw by mouse and a look at the ring.
class WindowGame : public GameWindowTest {
protected:
    // Presses, drags to the aim and releases, a frame each.
    void ThrowWithTheMouse(float angle) {
        // Press, move and release all happen at the same point, and a step after each puts them
        // into separate frames, so the button is held for a while before it is let go.
        const glm::vec2 aim = LevelDriver::AimPoint(angle);
        session.Press(aim);
        session.Step();
        session.Move(aim);
        session.Step();
        session.Release(aim);
        session.Step();
    }

    // Each colour ball of the ring shows its colour where the main camera puts it, and no other.
    void ExpectTheRingDrawn(const ScreenPicture& picture) {
        const std::vector<BallBehaviour*>& ring = GameScenePlayer::Level()->Balls;
        ASSERT_GE(ring.size(), 3u);
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        std::vector<glm::vec2> centres;
        for (BallBehaviour* ball : ring) {
            ASSERT_NE(ball, nullptr);
            // Dropping the depth leaves the point in the bottom-left coordinates that the picture
            // measures in.
            centres.push_back(glm::vec2(camera->WorldToScreenPoint(ball->transform().Position())));
        }
        // Starts with the gap between the last ball and the first, which closes the ring and which
        // the loop over neighbours does not reach.
        float spacing = glm::distance(centres.front(), centres.back());
        for (std::size_t i = 1; i < centres.size(); ++i)
            spacing = std::min(spacing, glm::distance(centres[i - 1], centres[i]));
        // With the spacing above 8 the radius below is more than 2.4, so a disc that lies in the
        // picture covers some pixels and its share means something.
        ASSERT_GT(spacing, 8.0f) << "the ring's balls lie on top of each other";
        // Well inside each ball, clear of its neighbours and its dark rim.
        const float radius = 0.3f * spacing;
        int checked = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const BallState& ball = ring[i]->State;
            // A modifier can change how a ball looks, so only plain ones are held to their colour.
            if (!IsColour(ball.BallId) || !ball.Modifiers.empty()) continue;
            ++checked;
            for (BallId colour : kColours) {
                // The share is taken of all pixels in the disc, including those without a clear
                // hue. Highlights and shading therefore lower it, which is why 0.4 is enough for
                // the ball's own colour while the others must stay under 0.05.
                const float share =
                    picture.ShareOfHue(centres[i], radius, BallArt::ColourOf(colour), kHueTolerance);
                if (colour == ball.BallId)
                    EXPECT_GT(share, 0.4f) << "slot " << i << " should show " << BallNames::Name(colour);
                else
                    EXPECT_LT(share, 0.05f) << "slot " << i << " shows " << BallNames::Name(colour);
            }
        }
        // Keeps the check from passing with hardly anything looked at: a ring of 7 needs at least
        // 3 plain colour balls, as the division rounds down.
        EXPECT_GE(checked, static_cast<int>(ring.size()) / 2) << "too few plain colour balls to look at";
    }
};

// Taken to its first level by clicking Play.
class Window : public WindowGame {
protected:
    void SetUp() override {
        StartOnTheMainMenu("{}");
        StartALevel();
    }
};

TEST_F(Window, TheInGamePanelIsDrawnIntoTheWindow) {
    const ScreenPicture picture = Capture("window-in-game.png");
    // The bounds of the interface are used as pixel positions below, which holds only while the
    // picture has the size of the screen.
    ASSERT_EQ(picture.Size(), session.GetEngine().Render().ScreenSize());

    ScoreTextBehaviour* score = Scene().FindObjectOfType<ScoreTextBehaviour>();
    LoseConditionElement* counter = Scene().FindObjectOfType<LoseConditionElement>();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(counter, nullptr);
    const engine::ScreenRect bar = BoundsOf(*score);
    // Half is enough, because the text drawn over the bar hides part of its colour.
    EXPECT_GT(picture.ShareNear(Inset(bar, 0.1f), kBarColour, kBarTolerance), 0.5f) << "the score bar";
    EXPECT_GT(picture.ShareNear(Inset(BoundsOf(*counter), 0.1f), kBarColour, kBarTolerance), 0.5f)
        << "the moves counter";
    // Y grows upwards, so this strip lies below the bar: for a bar 50 high at y 500 it runs from
    // 470 to 490, leaving a gap of 10. It shows that the bar's colour is the bar's own and not
    // that of the whole background.
    const engine::ScreenRect underBar{bar.x, bar.y - bar.height * 0.6f, bar.width, bar.height * 0.4f};
    EXPECT_LT(picture.ShareNear(underBar, kBarColour, kBarTolerance), 0.05f)
        << "the background under the bar";
    ExpectTheRingDrawn(picture);
}

TEST_F(Window, ADragAndReleaseWithTheMouseThrowsAndTakesAMove) {
    GameInfo* info = GameStateController::Instance()->GameInfo();
    ASSERT_NE(info, nullptr);
    // The counter and the state are compared through RemainingBalls, which says something about
    // moves only under this lose condition.
    ASSERT_EQ(info->LoseCondition, LoseConditionTypes::RemainingBalls) << "the first level counts moves";
    const int moves = info->CurrentState.RemainingBalls;
    LoseConditionElement* counter = Scene().FindObjectOfType<LoseConditionElement>();
    ASSERT_NE(counter, nullptr);
    engine::ui::Text* status = nullptr;
    for (engine::ui::Text* text : counter->gameObject().GetComponentsInChildren<engine::ui::Text>())
        if (text->gameObject().Name() == "Status") status = text;
    ASSERT_NE(status, nullptr);
    // Text and state have to agree before the throw, so that the same comparison afterwards shows
    // the text following the change.
    ASSERT_EQ(status->GetText(), std::to_string(moves));

    int thrown = 0;
    // The handler holds a reference to the count; declared after it, the subscription is destroyed
    // before it.
    engine::Subscription throws(ThrowingBallBehaviour::BallThrown, [&thrown] { ++thrown; });
    ThrowWithTheMouse(90.0f);
    EXPECT_EQ(thrown, 1);

    // The state and the picture are read only at rest, when the thrown ball has been dealt with
    // and the ring can be compared with its slots.
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kRestSeconds))
        << "the ring never came to rest; the panel is \"" << GameScenePlayer::ActivePanel() << "\"";
    // Fetched anew, so the check does not depend on the pointer taken before the throw still being
    // the current one.
    EXPECT_EQ(GameStateController::Instance()->GameInfo()->CurrentState.RemainingBalls, moves - 1);
    EXPECT_EQ(status->GetText(), std::to_string(moves - 1));
    ExpectTheRingDrawn(Capture("window-after-throw.png"));
}

TEST_F(Window, TheDebugConsoleOpensWithItsKeyAndSetsTheFreeUndosOfTheInGameButton) {
    platform::DebugConsoleWindow* console = session.Console();
    ASSERT_NE(console, nullptr);
    UndoElement* undo = Scene().FindObjectOfType<UndoElement>();
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->remainingCount);
    int thrown = 0;
    engine::Subscription throws(ThrowingBallBehaviour::BallThrown, [&thrown] { ++thrown; });
    std::string typed;
    // Gathers the text that reaches the game's input. While the console takes the keys this has to
    // stay empty, the console key's own character included.
    engine::Subscription text(engine::Input::Applied, [&typed](const engine::InputEvent& event) {
        if (event.type == engine::InputEventType::Text) typed += event.text;
    });
    // The baseline for the comparison further down, so it has to be taken before the console
    // opens.
    const ScreenPicture closed(session.CaptureFrame());

    session.PressKey(SDL_SCANCODE_GRAVE, "`");
    session.Step(2);
    ASSERT_TRUE(console->IsOpen());
    EXPECT_EQ(console->ShownCategories(),
              (std::vector<std::string>{"Leaderboard", "Data", "OstGm", "Ads", "BonusCounts", "Baloon",
                                        "Misc", "Project Settings"}));

    // Over the ring: a press the game saw would throw.
    const std::optional<engine::ScreenRect> field = console->OptionBounds("UndoFreeUsage");
    ASSERT_TRUE(field);
    // Near the left end of the field and halfway up, so that the click gives it the focus for the
    // typing that follows.
    session.Click({field->x + 8.0f, field->y + field->height / 2});
    session.Type("5");
    session.Step(2);
    // The typed value has to arrive twice: in the player's data and in the label on the undo
    // button.
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 5);
    EXPECT_EQ(undo->remainingCount->GetText(), "5");
    EXPECT_EQ(thrown, 0) << "the game took the console's click";
    EXPECT_EQ(typed, "") << "the game took the console's keys";

    const ScreenPicture open = Capture("window-debug-console.png");
    // Less than half of the field's pixels may still match the frame from before the console
    // opened; a console that took input without being drawn would leave nearly all of them equal.
    EXPECT_LT(open.ShareLike(closed, *field, 0.05f), 0.5f) << "the console's field is not drawn";
    session.PressKey(SDL_SCANCODE_GRAVE, "`");
    session.Step();
    EXPECT_FALSE(console->IsOpen());
    // The second press closes the console, and its character must not slip through to the game
    // either.
    EXPECT_EQ(typed, "");
}

// A device plugged in through SDL's virtual joysticks: a game controller pulls its right trigger, a
// flight stick presses its trigger button. Either throws where the mouse points, as a press does.
TEST_F(Window, AControllerTriggerThrowsWhereTheMousePoints) {
    // What the loop needs to build and work one virtual device: the name goes into failure
    // messages, the type and the counts into SDL's description, and pull sets the trigger to held
    // or released.
    struct Device {
        const char* name;
        SDL_JoystickType type;
        int axes;
        int buttons;
        std::function<void(SDL_Joystick*, bool)> pull;
    };
    const Device devices[] = {
        {"game controller", SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
         SDL_CONTROLLER_BUTTON_MAX,
         [](SDL_Joystick* joystick, bool on) {
             // The raw axis at its minimum is the trigger at rest.
             SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                        on ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
         }},
        {"joystick", SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4,
         [](SDL_Joystick* joystick, bool on) { SDL_JoystickSetVirtualButton(joystick, 0, on ? 1 : 0); }},
    };
    int thrown = 0;
    engine::Subscription throws(ThrowingBallBehaviour::BallThrown, [&thrown] { ++thrown; });
    for (const Device& device : devices) {
        // Starting from zeros leaves the optional callbacks unset. The version has to be filled
        // in, since SDL turns down a description whose version it does not know.
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = static_cast<Uint16>(device.type);
        description.naxes = static_cast<Uint16>(device.axes);
        description.nbuttons = static_cast<Uint16>(device.buttons);
        // Returns the device's index, or a negative number on failure; the same index serves to
        // open it and to detach it.
        const int index = SDL_JoystickAttachVirtualEx(&description);
        ASSERT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Put at rest before any frame runs: an axis value of 0 lies midway between the two ends
        // and would stand for a half-pulled trigger.
        device.pull(joystick, false);

        // The count runs on across both devices, so each is measured from where it stood before
        // its own pull.
        const int before = thrown;
        // The devices aim at different angles, so the second throw does not simply repeat the
        // first.
        session.Move(LevelDriver::AimPoint(device.type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? 90.0f : 270.0f));
        session.Step();
        device.pull(joystick, true);
        session.Step(2);
        device.pull(joystick, false);
        session.Step(2);
        // The trigger is held for two frames and released for two, yet exactly one throw has to
        // come of it: holding must not repeat it, nor may letting go add another.
        EXPECT_EQ(thrown, before + 1) << device.name;

        // The joystick is closed before its device is detached, and both happen before the next
        // one is attached, so the two are never present together.
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        // The next device's pull counts only if the ring is ready to take a throw again.
        ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kRestSeconds)) << device.name;
    }
}

// The game with the level editor kept, on its main menu.
class EditorWindow : public WindowGame {
protected:
    void SetUp() override { StartOnTheMainMenu("{}", true); }

    glm::vec2 OnScreen(const BallBehaviour& ball) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(ball.transform().Position()));
    }
    // Opens the dropdown of that name and clicks its item at the index.
    void Choose(const std::string& dropdown, int index) {
        // This click has to come first, as it opens the list; the items go by their index, so
        // index 2 is the object named "Item 2".
        ClickOn<engine::ui::Dropdown>(dropdown);
        Click("Item " + std::to_string(index));
    }
    // Finds the control by type and name and clicks its middle. When there is none, the assertion
    // leaves only this helper, and the calling test goes on unless it checks for a fatal failure.
    template <typename Control>
    void ClickOn(const std::string& name) {
        Control* control = game_scene::FindNamed<Control>(Scene(), name);
        ASSERT_NE(control, nullptr) << name;
        session.Click(BoundsOf(*control).Center());
    }
    // A reference to the live state, which changes as the game goes on; a test that wants to
    // compare later has to keep a copy.
    const GameState& Played() { return GameStateController::Instance()->GameInfo()->CurrentState; }
    // Opens the options menu and clicks its entry with that caption.
    void ChooseFromTheMenu(const std::string& entry) {
        Click("Editor Menu Button");
        // Entries are told apart by their caption. The first match ends the method, so the failure
        // below is reached only when no entry fits.
        for (ContextMenuButton* button : Scene().FindObjectsOfType<ContextMenuButton>())
            if (button->Text == entry) {
                session.Click(BoundsOf(*button).Center());
                return;
            }
        FAIL() << "the menu has no entry " << entry;
    }
    // Clicks into the field, takes back what it holds and types the text.
    void TypeInto(const std::string& field, const std::string& text) {
        ClickOn<engine::ui::InputField>(field);
        const std::size_t held =
            game_scene::FindNamed<engine::ui::InputField>(Scene(), field)->GetText().size();
        // One Backspace for each char of the text held; an empty field gets none.
        for (std::size_t i = 0; i < held; ++i) session.PressKey(SDL_SCANCODE_BACKSPACE);
        // A frame's typed text is taken before its keys.
        session.Step();
        session.Type(text);
        session.Step(2);
    }
    // Adds a quest through the quest editor: its kind, the target at that index, the amount.
    void AddQuest(QuestId kind, const std::string& target, int targetIndex, const std::string& required) {
        // The order follows the form: the kind first, its enum value serving as the item's index,
        // then the target and the amount. An empty target name leaves the target dropdown alone.
        Click("Add Quest Button");
        Choose("Quest Kind Dropdown", static_cast<int>(kind));
        if (!target.empty()) Choose(target, targetIndex);
        TypeInto("Required Field", required);
        Click("Save Quest Button");
    }
    // What the editor holds, as against Played(), which is the state of the running game.
    const GameInfo& Record() { return EditorDataController::Instance()->Info(); }
};

TEST_F(EditorWindow, TheEditorChangesARingBallsKindAndIceAndUndoesAndRedoesAThrow) {
    Click("Open Editor Button");
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kPanelSeconds));
    EditorViewController* editor = EditorViewController::Instance();
    ASSERT_TRUE(editor && editor->isEditorOpen());

    BallBehaviour* ball = GameScenePlayer::Level()->Balls[0];
    const std::string id = ball->State.InstanceId;
    // Picks a kind the ball does not have yet, so the later checks cannot pass on an unchanged
    // ball: blue becomes orange, anything else becomes blue.
    const BallId kind = ball->State.BallId == BallId::Blue ? BallId::Orange : BallId::Blue;
    session.Click(OnScreen(*ball));
    ASSERT_TRUE(editor->HasActiveView()) << "the click on the ball opened the ball editor";
    Choose("Definition Dropdown", 0);
    Choose("Kind Dropdown", static_cast<int>(kind));
    ClickOn<engine::ui::Toggle>("Ice Toggle");
    session.Step(2);
    const ScreenPicture picture = Capture("window-editor-ball-editor.png");
    engine::GameObject* preview = Scene().Find("Preview Picture");
    ASSERT_NE(preview, nullptr);
    const engine::ScreenRect frame = preview->GetComponent<engine::ui::RectTransform>()->ScreenBounds();
    // Looks at a disc in the middle of the preview, 30% of its height across, before the ball is
    // saved, so the colour has to come from the choice made in the form.
    EXPECT_GT(
        picture.ShareOfHue(frame.Center(), frame.height * 0.15f, BallArt::ColourOf(kind), kHueTolerance),
        0.3f)
        << "the preview shows the chosen kind";
    Click("Save Ball Button");
    session.Step(2);

    // The slot is read anew rather than through the pointer from before the save; the InstanceId
    // then shows that it still holds the same ball.
    ball = GameScenePlayer::Level()->Balls[0];
    EXPECT_EQ(ball->State.InstanceId, id);
    EXPECT_EQ(ball->State.BallId, kind);
    EXPECT_EQ(ball->State.Modifiers, (std::vector<Modifier>{{BallModifier::IceBall, true}}));
    EXPECT_EQ(ball->BallModifierBehaviours.size(), 1u);
    // The edit has to reach both sides: the ball in the level and the editor's own record of it.
    EXPECT_EQ(EditorDataController::Instance()->Info().CurrentState.Balls[0], ball->State);

    Click("Close Editor Button");
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kRestSeconds));
    // Copied, because the throw below changes the state that Played() refers to.
    const GameState before = Played();
    ThrowWithTheMouse(90.0f);
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kRestSeconds));
    // If the throw had left the balls as they were, the undo below would have nothing to prove.
    ASSERT_NE(Played().Balls, before.Balls) << "the throw was played";

    Click("Open Editor Button");
    session.Step();
    // As the throw left it: the countdown's later seconds are not part of the history.
    const GameState after = EditorDataController::Instance()->Info().CurrentState;
    EXPECT_EQ(after.Balls, Played().Balls);
    Click("Editor Undo Button");
    session.Step(2);
    EXPECT_EQ(Played(), before);
    // Undo took back the throw alone: the kind chosen in the ball editor before it is still there.
    EXPECT_EQ(GameScenePlayer::Level()->Balls[0]->State.BallId, kind);
    Click("Editor Redo Button");
    session.Step(2);
    EXPECT_EQ(Played(), after);
    Capture("window-editor-redone.png");
}

TEST_F(EditorWindow, ALevelBuiltFromEmptyWithTwoQuestsIsExportedAndPastedIntoTheImporter) {
    Click("Open Editor Button");
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kPanelSeconds));
    ChooseFromTheMenu("Create Level");
    session.Step(2);
    // A colour of its own for the random balls to draw from.
    session.Click(OnScreen(*GameScenePlayer::Level()->Balls[0]));
    Choose("Definition Dropdown", 0);
    Choose("Kind Dropdown", static_cast<int>(BallId::Blue));
    Click("Save Ball Button");
    session.Step(2);

    ChooseFromTheMenu("Open Level Editor");
    Click("Quests Tab Button");
    // The number is the item's place in its dropdown. The checks below tie it to a value: item 2
    // is blue among the balls and the bomb among the specials.
    AddQuest(QuestId::MergeBallsOfType, "Target Ball Dropdown", 2, "15");
    AddQuest(QuestId::DestroySpecial, "Target Special Dropdown", 2, "2");
    // Fatal, since the lines below index both quests.
    ASSERT_EQ(Record().CurrentState.Quests.size(), 2u);
    EXPECT_EQ(Record().CurrentState.Quests[0].QuestId, QuestId::MergeBallsOfType);
    EXPECT_EQ(Record().CurrentState.Quests[0].TargetBallId, BallId::Blue);
    EXPECT_EQ(Record().CurrentState.Quests[0].Required, 15);
    EXPECT_EQ(Record().CurrentState.Quests[1].TargetSpecialBallId, BallSpecialty::Bomb);
    EXPECT_EQ(Record().CurrentState.Quests[1].Required, 2);
    Capture("window-editor-quests.png");
    Click("Close Level Editor Button");

    ChooseFromTheMenu("Export");
    TypeInto("Level Id Field", "77");
    Click("Export Button");
    session.Step(2);
    ASSERT_NE(ToastController::Instance(), nullptr);
    ASSERT_FALSE(ToastController::Instance()->ToastList().empty());
    EXPECT_EQ(ToastController::Instance()->ToastList().front().Message, "Exported and copied!");
    // The caller owns the returned memory, so it is copied into a string and then released with
    // SDL_free. A null result becomes an empty text.
    char* copied = SDL_GetClipboardText();
    const std::string text = copied ? copied : "";
    SDL_free(copied);
    GameInfo exported;
    // The exported text is parsed back on its own, apart from the importer, so a fault in the
    // export shows here and not only after the import.
    ASSERT_NO_THROW(exported.FromJson(text)) << text;
    EXPECT_EQ(exported.levelId, 77);
    EXPECT_EQ(exported.CurrentState.Quests, Record().CurrentState.Quests);

    ChooseFromTheMenu("Import");
    ClickOn<engine::ui::InputField>("Level Text Field");
    // The paste goes to the field with the focus, which is why the field is clicked first.
    session.PressKeyWith(SDL_SCANCODE_LCTRL, SDL_SCANCODE_V);
    session.Step(2);
    // Gives null when another kind of view is active, so the assertion also shows that the menu
    // entry opened the importer.
    auto* importer = dynamic_cast<ImportLevelView*>(EditorViewController::Instance()->ActiveView());
    ASSERT_NE(importer, nullptr);
    EXPECT_EQ(importer->Controls().jsonInput->GetText(), text) << "Control and V paste the exported text";
    // On failure the importer's own message is printed, which tells why it refused the text.
    EXPECT_TRUE(importer->Controls().importButton->IsInteractable())
        << importer->Controls().invalidInputText->GetText();
    Capture("window-editor-importer.png");
    Click("Import Button");
    session.Step(2);
    // Closes the round trip: the record after the import equals the one parsed from the clipboard,
    // including the level id 77 that was typed only for the export.
    EXPECT_EQ(Record(), exported);
}

}  // namespace

// With the chests switched on, after the fifth won level.
class ChestWindow : public WindowGame {
protected:
    void SetUp() override {
        // Set before the game starts, so the menu comes up with that level already in place.
        PlayerData::SetPlayerLevel(6);
        StartOnTheMainMenu(R"({"rewardEnabled": true})");
    }
    // Reads the coins as the player sees them. Without a counter or its text it returns a phrase
    // instead, so a comparison fails with a readable reason and not on a null pointer.
    static std::string Coins() {
        CoinTextBehaviour* counter =
            engine::Engine::Current()->GetScene().FindObjectOfType<CoinTextBehaviour>();
        engine::ui::Text* text =
            counter ? counter->gameObject().GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "no coin counter";
    }
    // The chest popup is up, or no popup is.
    static bool ChestPopupShown(bool shown) {
        // The two answers are not opposites: while some other popup is up, both
        // ChestPopupShown(true) and ChestPopupShown(false) are false, so waiting for the close
        // means waiting until nothing is open.
        PopupView* popup = Nav::Popup()->ActivePopupView();
        return shown ? popup && popup->ContentType == ContentTypes::ChestRewardPopup : popup == nullptr;
    }
};

TEST_F(ChestWindow, OpeningAndClaimingTheReadyLevelChestRaisesTheCoinCounter) {
    const std::string levelChest = std::string(ChestScreens::LevelChestName) + " Button";
    // The pointer itself is the condition: null while no such button is found, which keeps the
    // frames running.
    ASSERT_TRUE(session.RunUntil(
        [&] { return game_scene::FindNamed<engine::ui::Button>(Scene(), levelChest); }, kPanelSeconds))
        << "the level chest is not ready";
    // Fixes the starting amount, so that the 100 at the end means the chest gave 20.
    ASSERT_EQ(Coins(), "80");
    Click(levelChest);
    ASSERT_TRUE(session.RunUntil([] { return ChestPopupShown(true); }, kPanelSeconds));
    session.RunFor(kLookSeconds);
    Click("Open Chest Button");
    session.RunFor(kLookSeconds);
    Capture("window-chest-open.png");
    Click("Claim Chest Button");
    ASSERT_TRUE(session.RunUntil([] { return ChestPopupShown(false); }, kPanelSeconds));
    session.RunFor(kLookSeconds);
    // Both the text on the menu and the stored amount have to show the reward, as either could
    // change without the other.
    EXPECT_EQ(Coins(), "100");
    EXPECT_EQ(PlayerData::CoinAmount(), 100);
}
