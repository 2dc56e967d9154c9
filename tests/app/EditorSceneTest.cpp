/*
 * Runs the real game scene with and without the level editor and checks that the editor's record
 * and the played level stay in step. The fixture starts the scene with the editor kept, works it
 * by taps and keys, and reads two states: the record held by the data controller and the game info
 * held by the state controller. Edits travel from the record to the ring, while throws travel from
 * the ring back into the record with their undo history. Views are looked up again through the
 * active view after they open, and time is run after changes that rebuild the ring.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneSupport.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "core/DeepCopyExtension.h"
#include "editor/BallDropdown.h"
#include "editor/BallEditorView.h"
#include "editor/BallIdDefinitionDropdown.h"
#include "editor/BallPreviewBehaviour.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorBallChip.h"
#include "editor/EditorBallPicker.h"
#include "editor/EditorBallStrip.h"
#include "editor/EditorControls.h"
#include "editor/EditorDataController.h"
#include "editor/EditorLevelPlayer.h"
#include "editor/EditorViewController.h"
#include "editor/ExportLevelView.h"
#include "editor/GeneralTab.h"
#include "editor/IView.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorView.h"
#include "editor/ModifierDropdown.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "editor/QuestListTab.h"
#include "editor/SpecialTypeDropdown.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/ContentTypes.h"
#include "platform/Clipboard.h"

namespace {

// Every object of the scene, inactive ones and those under others included.
std::vector<engine::GameObject*> EveryObject(const engine::Scene& scene) {
    // Starts with the roots and walks level by level. The list grows while it is walked, so the
    // loop uses an index: push_back may move the storage and would make an iterator invalid.
    std::vector<engine::GameObject*> objects;
    for (const auto& root : scene.Roots()) objects.push_back(root.get());
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t c = 0; c < objects[i]->transform().ChildCount(); ++c)
            objects.push_back(&objects[i]->transform().GetChild(c).gameObject());
    return objects;
}

// A component that only the level editor puts in the scene.
bool IsEditors(const engine::Component* component) {
    // The cast to IView covers the views that implement it. The other types are named one by one,
    // so a new editor component that is no view has to be added here for the test to notice it.
    return dynamic_cast<const EditorViewController*>(component) ||
           dynamic_cast<const EditorDataController*>(component) || dynamic_cast<const IView*>(component) ||
           dynamic_cast<const ToastController*>(component) || dynamic_cast<const ToastView*>(component) ||
           dynamic_cast<const EditorLevelPlayer*>(component) ||
           dynamic_cast<const EditorControls*>(component) ||
           dynamic_cast<const EditorBallPicker*>(component) ||
           dynamic_cast<const EditorBallStrip*>(component) ||
           dynamic_cast<const BallPreviewBehaviour*>(component);
}

TEST(EditorScene, ANormalStartLeavesNothingOfTheEditorOnceTheSceneHasLoaded) {
    engine::HeadlessApp app;
    ASSERT_TRUE(GameScenePlayer(app).Start());
    // One more frame lets objects removed during loading really go before the scene is searched.
    app.Step();
    int walked = 0;
    for (engine::GameObject* object : EveryObject(app.GetScene())) {
        ++walked;
        // The walk can still meet objects that are already destroyed. They and their components do
        // not count as left over.
        if (!object->IsAlive()) continue;
        for (const auto& component : object->Components())
            EXPECT_FALSE(component->IsAlive() && IsEditors(component.get()))
                << object->Name() << " keeps a part of the editor";
    }
    // Without this the loop would pass on an empty scene, having checked nothing.
    EXPECT_GT(walked, 100) << "the whole scene was walked";
    // The search includes inactive objects, so an editor that was merely hidden would fail.
    EXPECT_EQ(app.GetScene().FindObjectOfType<EditorViewController>(true), nullptr);
}

// The game scene with the editor kept, on its main menu.
class EditorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the random draws behind the new level and the throws, so that a failure can be
        // repeated.
        engine::Random::Shared().Reseed(20261227);
        // The second argument keeps the editor, which a start without it removes.
        ASSERT_TRUE(player.Start("{}", true));
        editor = EditorViewController::Instance();
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->isEditorOpen());
    }

    // Leaves the editor open over its own level with the ring ready for a throw. The waits come in
    // this order because the ring is worth asking about just after the in-game panel has come up.
    void OpenTheEditor() {
        ASSERT_TRUE(player.TapShown("Open Editor Button"));
        app.RunFor(1.0);
        ASSERT_TRUE(editor->isEditorOpen());
        ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
        ASSERT_TRUE(app.RunUntil(&GameScenePlayer::ReadyToThrow, 10.0));
    }

    // Looks up the current level at each call. A reference kept over a change of level would point
    // into the old one.
    std::vector<BallBehaviour*>& Ring() { return GameScenePlayer::Level()->Balls; }
    // Turns the ball's place in the world into the screen position that a pointer tap needs.
    glm::vec2 OnScreen(const BallBehaviour& ball) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(ball.transform().Position()));
    }
    // Null when no view or another kind of view is active. Unlike Shown, it does not ask whether
    // the view is still active.
    BallEditorView* BallEditor() { return dynamic_cast<BallEditorView*>(editor->ActiveView()); }
    // The level as the editor holds it. Comparing it with Played shows whether a change has
    // crossed from one side to the other.
    const GameInfo& Record() { return EditorDataController::Instance()->Info(); }
    const GameInfo& Played() { return *GameStateController::Instance()->GameInfo(); }

    template <typename View>
    View* Shown() {
        // The type alone is not enough: the editor may still name a view that has been closed, so
        // it must be active as well. Null covers both cases, and tests assert on it before using
        // the view.
        auto* view = dynamic_cast<View*>(editor->ActiveView());
        return view && view->IsActive() ? view : nullptr;
    }
    // The control needs a RectTransform on its own object, and the tap lands in the middle of it.
    void TapAt(const engine::Component& control) {
        player.Tap(control.GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
    }
    // Opens the options menu and taps its entry with that caption.
    void ChooseFromTheMenu(const std::string& entry) {
        ASSERT_TRUE(player.TapShown("Editor Menu Button"));
        ContextMenuView* menu = Shown<ContextMenuView>();
        ASSERT_NE(menu, nullptr);
        // Returns straight after the tap, because the entry may close or refill the menu whose
        // buttons are being walked. Reaching the end means that no caption matched.
        for (const auto& button : menu->Buttons())
            if (button && button->Text == entry) {
                TapAt(*button.Get());
                return;
            }
        FAIL() << "the menu has no entry " << entry;
    }
    // Taps the button of that name under the view.
    void TapOn(engine::Component& view, const std::string& button) {
        // The search starts at the given view because names repeat: the quest items all carry an
        // "Edit Quest Button", for example.
        ASSERT_TRUE(player.TapButtonOn(view.gameObject(), button)) << button;
    }
    // Types into the field as a user does: a tap to focus it, then the text, replacing what it held.
    void Type(engine::ui::InputField& field, const std::string& text) {
        TapAt(field);
        field.SetText(text);
        app.Step();
    }
    // The level editor must be the active view, otherwise there is nothing to follow the pointer
    // from. Tests check this after a step that leaves another view.
    QuestListTab& Quests() { return *Shown<LevelEditorView>()->Controls().questsTab.Get(); }
    std::vector<std::string> QuestItemTexts() {
        std::vector<std::string> texts;
        for (const auto& item : Quests().Items())
            texts.push_back(item->Controls().nameView->GetText() + " " +
                            item->Controls().requiredAmountView->GetText());
        return texts;
    }

    // Control goes down before the key and up after it, so the key is seen as a combination for as
    // long as it is held. The key is down for one frame, and a second frame handles its release.
    void Press(engine::Key key, bool control = false) {
        if (control) engine::Input::InjectKeyDown(engine::Key::Control);
        engine::Input::InjectKeyDown(key);
        app.Step();
        engine::Input::InjectKeyUp(key);
        if (control) engine::Input::InjectKeyUp(engine::Key::Control);
        app.Step();
    }

    engine::HeadlessApp app;
    GameScenePlayer player{app};
    // Filled by SetUp once the scene has started, and owned by the scene.
    EditorViewController* editor = nullptr;
};

TEST_F(EditorSceneTest, TheEditorOpensOnItsOwnNewLevelWithOnlyItsButtonShownBefore) {
    // The button can be found and the editor's root cannot. After opening it is the other way
    // round for the button, since Find passes over hidden objects.
    EXPECT_NE(app.GetScene().Find("Open Editor Button"), nullptr);
    EXPECT_EQ(app.GetScene().Find("Editor Root"), nullptr);
    OpenTheEditor();
    EXPECT_EQ(app.GetScene().Find("Open Editor Button"), nullptr);
    // Ring and record share one order: ball i of the ring is ball i of the record. Later tests
    // depend on this when they compare by index.
    EXPECT_EQ(Ring().size(), static_cast<std::size_t>(Record().PlacedBallCount));
    for (std::size_t i = 0; i < Ring().size(); ++i)
        EXPECT_EQ(Ring()[i]->State.InstanceId, Record().CurrentState.Balls[i].InstanceId);
    EXPECT_FALSE(Played().UndoStack.Count());

    // The scene has more than one strip of balls, so the one for the centre is picked by its
    // object's name.
    EditorBallStrip* centre = nullptr;
    for (EditorBallStrip* strip : app.GetScene().FindObjectsOfType<EditorBallStrip>())
        if (strip->gameObject().Name() == "Centre Balls") centre = strip;
    ASSERT_NE(centre, nullptr);
    // The size is asserted first, because the next line reads the first chip.
    ASSERT_EQ(centre->Chips().size(), 1u);
    EXPECT_EQ(centre->Chips()[0]->InstanceId(), Record().CurrentState.CentralBalls[0].InstanceId);
}

TEST_F(EditorSceneTest, AClickOnARingBallEditsItAndTheRingShowsTheSavedBall) {
    OpenTheEditor();
    // Copied before the edit, because saving may put another object at this place in the ring. The
    // id is what must survive.
    const std::string id = Ring()[2]->State.InstanceId;
    player.Tap(OnScreen(*Ring()[2]));
    BallEditorView* view = BallEditor();
    ASSERT_NE(view, nullptr) << "the click opened the ball editor";
    ASSERT_EQ(view->State()->InstanceId, id);
    // Picks a kind that the ball does not have, so the save has to change something: a green ball
    // becomes orange and the others become green.
    const BallId kind = Ring()[2]->State.BallId == BallId::Green ? BallId::Orange : BallId::Green;
    view->Controls().ballIdDefinitionDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(0);
    // The dropdown's entries follow the order of the enum, so the kind's number serves as the
    // entry's index.
    view->Controls().ballTypeDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(static_cast<int>(kind));
    view->Controls().iced->SetIsOn(true);
    EXPECT_EQ(BallPreviewBehaviour::kLayerName, std::string("Preview"));
    ASSERT_TRUE(player.TapShown("Save Ball Button"));

    EXPECT_FALSE(editor->HasActiveView());
    // Saving closes the view and changes the record at once. The id stays, while the kind and the
    // single ice modifier are new.
    const BallState& saved = Record().CurrentState.Balls[2];
    EXPECT_EQ(saved.InstanceId, id);
    EXPECT_EQ(saved.BallId, kind);
    EXPECT_EQ(saved.Modifiers, (std::vector<Modifier>{{BallModifier::IceBall, true}}));
    // Gives the ring time to take over the record. The checks then cover all three places: the
    // ring's ball, its modifier object and the played state.
    app.RunFor(0.5);
    EXPECT_EQ(Ring()[2]->State.InstanceId, id);
    EXPECT_EQ(Ring()[2]->State.BallId, kind);
    EXPECT_EQ(Ring()[2]->BallModifierBehaviours.size(), 1u) << "the ring ball carries its ice";
    EXPECT_EQ(Played().CurrentState.Balls[2], saved);
}

TEST_F(EditorSceneTest, AThrowPlayedWithTheEditorOffIsUndoneAndRedoneByTheEditor) {
    OpenTheEditor();
    // Copies of the whole state are kept from before and after the throw. They are the two ends
    // between which undo and redo must move.
    const GameState before = Played().CurrentState;
    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    EXPECT_FALSE(editor->isEditorOpen());
    // The throw is made with the editor closed, since an open editor takes the pointer for
    // editing.
    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    const GameState after = Played().CurrentState;
    // One throw makes one entry. It must reach the record although the editor was closed while it
    // was played.
    ASSERT_EQ(Record().UndoStack.Count(), 1) << "the throw came back into the record";
    EXPECT_EQ(Record().CurrentState, after);

    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    // Reopening must not start a new level or reset the record to its start.
    EXPECT_EQ(Record().CurrentState.Balls, after.Balls) << "reopening keeps the played record";
    ASSERT_TRUE(player.TapShown("Editor Undo Button"));
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, before);
    EXPECT_EQ(Ring().size(), before.Balls.size());
    // Checks the ring's balls and not just the stored state, because undo has to rebuild what is
    // on screen as well.
    for (std::size_t i = 0; i < Ring().size(); ++i) EXPECT_EQ(Ring()[i]->State, before.Balls[i]) << i;
    // With nothing left to undo the button is hidden.
    EXPECT_EQ(app.GetScene().Find("Editor Undo Button"), nullptr);

    Press(engine::Key::Y, true);
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, after) << "Control and Y redo";
    EXPECT_EQ(Ring().size(), after.Balls.size());
    // Redo puts the entry back on the undo stack, so the count is 1 again.
    EXPECT_EQ(Record().UndoStack.Count(), 1);
}

TEST_F(EditorSceneTest, OpenedDuringALevelTheEditorTakesThatLevelWithWhatWasPlayed) {
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    // A deep copy, so the throw that follows cannot change the state the test wants to return to.
    const GameState start = DeepCopyExtension::DeepCopy(Played().CurrentState);
    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    // The address is kept to show later that opening the editor goes on with the same level object
    // and does not build a new one.
    const LevelBehaviour* level = GameScenePlayer::Level();

    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    EXPECT_EQ(GameScenePlayer::Level(), level) << "the level goes on";
    // The whole game info is compared here, history included, as the undo that follows needs the
    // throw's entry in the record.
    EXPECT_EQ(Record(), Played());
    ASSERT_TRUE(player.TapShown("Editor Undo Button"));
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, start);
}

TEST_F(EditorSceneTest, TheEditorIsLockedWhileAThrowIsBeingResolved) {
    OpenTheEditor();
    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    // There is no wait after this throw, so the editor opens while the balls are still moving.
    ASSERT_TRUE(player.ThrowAt(90.0f));
    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    EXPECT_NE(app.GetScene().Find("Blocker"), nullptr) << "locked until the ring rests";
    // Undo by key must do nothing under the lock. The record has not received the throw yet, so
    // its count is 0 here and becomes 1 when the ring rests, which also shows that the throw was
    // not undone.
    Press(engine::Key::Z, true);
    EXPECT_EQ(Record().UndoStack.Count(), 0) << "no key gets through the lock";
    ASSERT_TRUE(player.WaitUntilReady());
    EXPECT_EQ(app.GetScene().Find("Blocker"), nullptr);
    EXPECT_EQ(Record().UndoStack.Count(), 1) << "the throw's history came back";
}

TEST_F(EditorSceneTest, TheKeyboardOpensTheEditorPicksAndEditsABallAndOpensTheMenu) {
    Press(engine::Key::E);
    ASSERT_TRUE(editor->isEditorOpen());
    ASSERT_TRUE(app.RunUntil(&GameScenePlayer::ReadyToThrow, 10.0));
    // Nothing is picked at first, so the first press goes to ball 0 and the second to ball 1,
    // which Return then opens.
    Press(engine::Key::Right);
    Press(engine::Key::Right);
    Press(engine::Key::Return);
    BallEditorView* view = BallEditor();
    ASSERT_NE(view, nullptr);
    const std::string id = view->State()->InstanceId;
    EXPECT_EQ(id, Ring()[1]->State.InstanceId);
    ASSERT_EQ(view->State()->IdDefinition, BallIdDefinition::Random) << "a ball of the new level";
    // Left moves the ball from a random kind to a specified one. That comes before Down, which
    // chooses the kind.
    Press(engine::Key::Left);
    EXPECT_EQ(view->State()->IdDefinition, BallIdDefinition::Specified);
    Press(engine::Key::Down);
    // Read after the key press, so the test does not depend on the order in which Down walks
    // through the kinds.
    const BallId kind = view->State()->BallId;
    // This key adds one modifier, and Return saves the ball and closes the view. The record must
    // hold both changes.
    Press(engine::Key::I);
    Press(engine::Key::Return);
    EXPECT_FALSE(editor->HasActiveView());
    EXPECT_EQ(Record().CurrentState.Balls[1].BallId, kind);
    EXPECT_EQ(Record().CurrentState.Balls[1].Modifiers.size(), 1u);

    Press(engine::Key::M);
    EXPECT_TRUE(dynamic_cast<ContextMenuView*>(editor->ActiveView()) && editor->HasActiveView());
    // As with the balls, the first press picks the first entry.
    Press(engine::Key::Down);
    Press(engine::Key::Return);
    EXPECT_FALSE(editor->HasActiveView()) << "the first entry, Create Level, closes the menu";
    // The same key that opened the editor closes it.
    Press(engine::Key::E);
    EXPECT_FALSE(editor->isEditorOpen());
}

TEST_F(EditorSceneTest, TheMenuEntriesOpenTheirViewsWithWhatTheyShow) {
    OpenTheEditor();
    ChooseFromTheMenu("Select Level");
    LevelSelectorView* selector = Shown<LevelSelectorView>();
    ASSERT_NE(selector, nullptr);
    // One item per level. The asserted size also guards the call to back() below.
    ASSERT_EQ(selector->Items().size(), GameController::Instance()->GetLevelList().size());
    EXPECT_EQ(selector->Items().back()->Model().Name, "Level 86");
    // The view is closed before the menu is opened again. The other entries of this test follow
    // the same pattern.
    TapOn(*selector, "Close Selector Button");

    ChooseFromTheMenu("Open Level Editor");
    LevelEditorView* levelEditor = Shown<LevelEditorView>();
    ASSERT_NE(levelEditor, nullptr);
    EXPECT_TRUE(levelEditor->Controls().generalTab->gameObject().ActiveSelf())
        << "it opens on the general tab";
    EXPECT_FALSE(levelEditor->Controls().questsTab->gameObject().ActiveSelf());
    // The field must be filled from the record when the view opens, not when something is first
    // changed.
    EXPECT_EQ(levelEditor->Controls().generalTab->Controls().placedBallCount->GetText(),
              std::to_string(Record().PlacedBallCount));
    TapOn(*levelEditor, "Close Level Editor Button");

    ChooseFromTheMenu("Import");
    ASSERT_NE(Shown<ImportLevelView>(), nullptr);
    TapOn(*Shown<ImportLevelView>(), "Cancel Import Button");
    ChooseFromTheMenu("Export");
    EXPECT_NE(Shown<ExportLevelView>(), nullptr);
}

TEST_F(EditorSceneTest, ALevelChosenInTheSelectorIsEditedAsACopyAndTheSelectorKeepsOneItemPerLevel) {
    OpenTheEditor();
    // A copy of the list by value, kept as the reference for what the levels looked like before an
    // edit.
    const std::vector<GameInfo> levels = GameController::Instance()->GetLevelList();
    ChooseFromTheMenu("Select Level");
    LevelSelectorView* selector = Shown<LevelSelectorView>();
    ASSERT_NE(selector, nullptr);
    // The address is kept to compare after reopening. Index 3 is the fourth item and is named
    // "Level 3", so the names count from the item after the first.
    LevelSelectorItemView* fourth = selector->Items()[3].Get();
    ASSERT_EQ(fourth->Model().Name, "Level 3");
    TapOn(*selector, "Close Selector Button");
    ChooseFromTheMenu("Select Level");
    ASSERT_EQ(Shown<LevelSelectorView>(), selector);
    EXPECT_EQ(selector->Items()[3].Get(), fourth) << "the items are refilled in place";
    // Choosing closes the selector and makes the record equal to the chosen level.
    TapAt(*fourth);
    EXPECT_FALSE(selector->IsActive());
    EXPECT_EQ(Record(), levels[3]);
    // An edit that would show if the record shared its data with the level list. The list must
    // still equal the copy taken at the start.
    EditorDataController::Instance()->DeleteAllQuests();
    EXPECT_EQ(GameController::Instance()->GetLevelList()[3], levels[3]) << "edits never reach the level list";

    // Opening with two levels must shrink the same view from the full list to two items, without
    // leaving old ones behind.
    editor->OpenLevelSelector({{levels[0], levels[1]}, nullptr});
    ASSERT_EQ(selector->Items().size(), 2u);
    EXPECT_EQ(selector->Items()[1]->Model().Name, "Level 1");
}

TEST_F(EditorSceneTest, TheQuestListAddsEditsAndDeletesQuestsThroughTheQuestEditorAndItsPrompts) {
    OpenTheEditor();
    ChooseFromTheMenu("Open Level Editor");
    ASSERT_TRUE(player.TapShown("Quests Tab Button"));
    EXPECT_EQ(EditorDataController::Instance()->CurrentTab(), "Quests");
    ASSERT_TRUE(Quests().Items().empty());

    TapOn(Quests(), "Add Quest Button");
    QuestEditorView* questEditor = Shown<QuestEditorView>();
    ASSERT_NE(questEditor, nullptr);
    // Kept for the whole test. This works because the editor reuses one quest view, which is
    // asserted again when the first edit opens.
    const QuestEditorView::SceneValues& controls = questEditor->Controls();
    EXPECT_FALSE(controls.ballDropdownContainer->ActiveSelf()) << "a MergeBalls quest has no target";
    // A change of type switches the target fields at once: this type shows the ball dropdown,
    // which MergeBalls leaves hidden.
    controls.questType->SetValue(static_cast<int>(QuestId::MergeBallsOfType));
    EXPECT_TRUE(controls.ballDropdownContainer->ActiveSelf());
    controls.ballDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(2);
    // The field drops the minus sign and keeps the digits, so "1-2" becomes 12.
    Type(*controls.requiredAmount.Get(), "1-2");
    EXPECT_EQ(controls.requiredAmount->GetText(), "12");
    TapOn(*questEditor, "Save Quest Button");
    ASSERT_NE(Shown<LevelEditorView>(), nullptr) << "saving goes back to the level editor";
    // Just the ball target was shown and chosen, Blue being entry 2. The modifier and specialty
    // are what the editor gives a quest that does not use them.
    EXPECT_EQ(Record().CurrentState.Quests,
              (std::vector<QuestState>{{QuestId::MergeBallsOfType, 12, BallId::Blue, BallModifier::IceBall,
                                        BallSpecialty::Dynamite}}));

    // A new quest must not inherit the type chosen for the last one: it is a MergeBalls quest
    // again, without a target in its text.
    TapOn(Quests(), "Add Quest Button");
    Type(*controls.requiredAmount.Get(), "25");
    TapOn(*Shown<QuestEditorView>(), "Save Quest Button");
    EXPECT_EQ(QuestItemTexts(),
              (std::vector<std::string>{"MergeBallsOfType Req: 12 (Blue)", "MergeBalls Req: 25"}));

    TapOn(*Quests().Items()[0].Get(), "Edit Quest Button");
    ASSERT_EQ(Shown<QuestEditorView>(), questEditor);
    // Changes the type in the view alone. Cancel must throw this away, and the record still has
    // the old type.
    controls.questType->SetValue(static_cast<int>(QuestId::DestroySpecial));
    EXPECT_FALSE(controls.ballDropdownContainer->ActiveSelf());
    EXPECT_TRUE(controls.specialTypeDropdownContainer->ActiveSelf());
    TapOn(*questEditor, "Cancel Quest Button");
    EXPECT_EQ(Record().CurrentState.Quests[0].QuestId, QuestId::MergeBallsOfType) << "cancel keeps the quest";
    // The same change once more, saved this time. Required amount and ball target are carried
    // over, and entry 2 of the special types is Bomb.
    TapOn(*Quests().Items()[0].Get(), "Edit Quest Button");
    controls.questType->SetValue(static_cast<int>(QuestId::DestroySpecial));
    controls.specialTypeDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(2);
    TapOn(*questEditor, "Save Quest Button");
    EXPECT_EQ(Record().CurrentState.Quests[0], (QuestState{QuestId::DestroySpecial, 12, BallId::Blue,
                                                           BallModifier::IceBall, BallSpecialty::Bomb}))
        << "the ball target stays in the record";
    EXPECT_EQ(QuestItemTexts()[0], "DestroySpecial Req: 12 (Bomb)");

    TapOn(*Quests().Items()[1].Get(), "Delete Quest Button");
    PromptView* prompt = Shown<PromptView>();
    ASSERT_NE(prompt, nullptr);
    // The size is asserted because the second button is read by index.
    ASSERT_EQ(prompt->Buttons().size(), 2u);
    EXPECT_EQ(prompt->Buttons()[1]->gameObject().GetComponentInChildren<engine::ui::Text>()->GetText(),
              "What? No!");
    // The second button refuses. The item count must stay 2, and the level editor comes back just
    // as after a yes.
    TapAt(*prompt->Buttons()[1].Get());
    ASSERT_NE(Shown<LevelEditorView>(), nullptr) << "either answer goes back to the level editor";
    ASSERT_EQ(Quests().Items().size(), 2u) << "What? No! keeps the quest";
    TapOn(*Quests().Items()[1].Get(), "Delete Quest Button");
    // The search by name reaches the confirming button, while the refusing one was tapped by its
    // index above. The second quest goes and the first stays.
    TapOn(*Shown<PromptView>(), "Prompt Button");
    ASSERT_NE(Shown<LevelEditorView>(), nullptr);
    EXPECT_EQ(QuestItemTexts(), (std::vector<std::string>{"DestroySpecial Req: 12 (Bomb)"}));

    // The prompt guards this button as well. Both the record and the shown items must be empty
    // afterwards.
    TapOn(Quests(), "Delete All Quests Button");
    TapOn(*Shown<PromptView>(), "Prompt Button");
    EXPECT_TRUE(Record().CurrentState.Quests.empty());
    EXPECT_TRUE(Quests().Items().empty());
}

TEST_F(EditorSceneTest, TheQuestEditorOpensOnTheQuestsTargetAndOkWithoutChangesWritesTheSameQuestBack) {
    OpenTheEditor();
    // Fills the ball, the specialty and the last number too, although this type of quest targets a
    // modifier. A field that the editor reset on saving would show up in the comparison at the
    // end.
    const QuestState quest{QuestId::MergeBallWithModifier, 7, BallId::Green, BallModifier::LockedBall,
                           BallSpecialty::Disco,           3};
    // Added through the data controller, before the view opens, so the list has to be built from
    // the record.
    EditorDataController::Instance()->AddQuest(0, quest);
    ChooseFromTheMenu("Open Level Editor");
    ASSERT_TRUE(player.TapShown("Quests Tab Button"));
    ASSERT_EQ(QuestItemTexts(), (std::vector<std::string>{"MergeBallWithModifier Req: 7 (LockedBall)"}));
    TapOn(*Quests().Items()[0].Get(), "Edit Quest Button");
    QuestEditorView* questEditor = Shown<QuestEditorView>();
    ASSERT_NE(questEditor, nullptr);
    const QuestEditorView::SceneValues& controls = questEditor->Controls();
    EXPECT_TRUE(controls.modifierDropdownContainer->ActiveSelf());
    EXPECT_FALSE(controls.ballDropdownContainer->ActiveSelf());
    // The argument is the value returned when nothing is selected, so LockedBall can come only
    // from the quest.
    EXPECT_EQ(controls.modifierDropdown->SelectedValue(BallModifier::None), BallModifier::LockedBall);
    EXPECT_EQ(controls.requiredAmount->GetText(), "7");
    TapOn(*questEditor, "Save Quest Button");
    EXPECT_EQ(Record().CurrentState.Quests, std::vector<QuestState>{quest});
}

TEST_F(EditorSceneTest, TheGeneralTabSetsTheLevelsSettingsAndLocksThemAndTheQuestsWhileTheLevelCarriesPlay) {
    OpenTheEditor();
    ChooseFromTheMenu("Open Level Editor");
    // These references are kept while the level editor is closed and opened again, which works
    // because the view and its tabs are reused.
    GeneralTab& general = *Shown<LevelEditorView>()->Controls().generalTab.Get();
    const GeneralTab::SceneValues& controls = general.Controls();
    // A new level is lost by time, so the seconds are shown and the ball count is hidden. The
    // container checks depend on this start.
    ASSERT_EQ(Record().LoseCondition, LoseConditionTypes::TimerCountdown);
    EXPECT_TRUE(controls.timerCoundownContainer->ActiveSelf());
    EXPECT_FALSE(controls.remainingBallsContainer->ActiveSelf());
    // The number goes to two places: the level's setting and the current state that play starts
    // from. Both must agree.
    Type(*controls.timeInSeconds.Get(), "90");
    EXPECT_EQ(Record().TimeInSeconds, 90);
    EXPECT_EQ(Record().CurrentState.TimeInSeconds, 90);
    // The whole input is refused. Had the letter merely been dropped, the record would now say 9.
    Type(*controls.timeInSeconds.Get(), "9o");
    EXPECT_EQ(Record().TimeInSeconds, 90) << "a letter is refused";
    // Entry 1 is the limited number of balls. Just the visible container changes, and the seconds
    // are kept in case the condition is switched back.
    controls.loseConditionDropdown->SetValue(1);
    EXPECT_EQ(Record().LoseCondition, LoseConditionTypes::RemainingBalls);
    EXPECT_FALSE(controls.timerCoundownContainer->ActiveSelf());
    EXPECT_TRUE(controls.remainingBallsContainer->ActiveSelf());
    EXPECT_EQ(Record().TimeInSeconds, 90) << "the seconds stay in the record";
    // Written twice like the seconds: once as the level's setting and once as what remains in the
    // current state.
    Type(*controls.remainingBalls.Get(), "25");
    EXPECT_EQ(Record().BallCounts, 25);
    EXPECT_EQ(Record().CurrentState.RemainingBalls, 25);
    TapAt(*controls.isRepeatableToggle.Get());
    EXPECT_FALSE(Record().IsRepeatable);
    ASSERT_TRUE(player.TapShown("Close Level Editor Button"));
    // Gives the quest tab an item, so that its edit and delete buttons can be checked once the
    // level is locked.
    EditorDataController::Instance()->AddQuest(0, {QuestId::MergeBalls, 50});

    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    // One throw leaves an undo entry in the record, and that is what locks the settings.
    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    ChooseFromTheMenu("Open Level Editor");
    ASSERT_TRUE(general.gameObject().ActiveInHierarchy());
    // The lock disables the controls but leaves them visible, so their values can still be read.
    EXPECT_FALSE(controls.loseConditionDropdown->IsInteractable());
    EXPECT_FALSE(controls.remainingBalls->IsInteractable());
    EXPECT_FALSE(controls.placedBallCount->IsInteractable());
    EXPECT_FALSE(controls.isRepeatableToggle->IsInteractable());
    // The field still reads the 25 set for the level after a throw has been played.
    EXPECT_EQ(controls.remainingBalls->GetText(), "25");
    ASSERT_TRUE(player.TapShown("Quests Tab Button"));
    QuestListTab& quests = Quests();
    EXPECT_FALSE(
        game_scene::FindNamed<engine::ui::Button>(app.GetScene(), "Add Quest Button")->IsInteractable());
    EXPECT_FALSE(game_scene::FindNamed<engine::ui::Button>(app.GetScene(), "Delete All Quests Button")
                     ->IsInteractable());
    ASSERT_EQ(quests.Items().size(), 1u);
    // The items hide their own buttons, while the two buttons for the whole list stay visible and
    // are disabled.
    EXPECT_FALSE(quests.Items()[0]->Controls().editButton->gameObject().ActiveSelf());
    EXPECT_FALSE(quests.Items()[0]->Controls().deleteButton->gameObject().ActiveSelf());
    ASSERT_TRUE(player.TapShown("Close Level Editor Button"));

    // Takes back the single throw. With the undo stack empty the level is at its start again, and
    // the lock goes.
    ASSERT_TRUE(player.TapShown("Editor Undo Button"));
    app.RunFor(0.5);
    ASSERT_EQ(Record().UndoStack.Count(), 0);
    ChooseFromTheMenu("Open Level Editor");
    // The tab is chosen by hand because the quest tab was the last one shown.
    ASSERT_TRUE(player.TapShown("General Tab Button"));
    EXPECT_TRUE(controls.remainingBalls->IsInteractable()) << "back at the start the level takes edits again";
    EXPECT_TRUE(controls.isRepeatableToggle->IsInteractable());
}

TEST_F(EditorSceneTest, AnExportAfterTwoThrowsGivesTheStartOfTheLevelAndImportsAgain) {
    OpenTheEditor();
    ChooseFromTheMenu("Select Level");
    // A level from the list gives the test a known start instead of a newly made level.
    TapAt(*Shown<LevelSelectorView>()->Items()[0].Get());
    app.RunFor(0.5);
    // A copy taken before the throws, since the export is expected to give back this state and not
    // the current one.
    const GameState start = Record().CurrentState;
    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    // The chosen level builds its ring anew, so the first throw has to wait until that is done.
    ASSERT_TRUE(app.RunUntil(&GameScenePlayer::ReadyToThrow, 10.0));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
        ASSERT_TRUE(player.WaitUntilReady());
    }
    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    // Two throws, two entries. The current state has moved on, so an export of it would fail the
    // checks below.
    ASSERT_EQ(Record().UndoStack.Count(), 2);

    ChooseFromTheMenu("Export");
    ExportLevelView* exporter = Shown<ExportLevelView>();
    ASSERT_NE(exporter, nullptr);
    // An id with a letter in it disables the export button. A plain number enables it again, and
    // so the next tap can work.
    Type(*exporter->Controls().idInput.Get(), "4x");
    EXPECT_FALSE(exporter->Controls().exportButton->IsInteractable());
    Type(*exporter->Controls().idInput.Get(), "1");
    TapOn(*exporter, "Export Button");
    EXPECT_FALSE(editor->HasActiveView());
    // The newest message is at the front of the list.
    EXPECT_EQ(ToastController::Instance()->ToastList().front().Message, "Exported and copied!");
    GameInfo exported;
    // The clipboard is the way out of the export. Reading the text back with the game's own parser
    // also shows that it is complete.
    exported.FromJson(platform::Clipboard::GetText());
    const GameState& state = exported.CurrentState;
    // The sizes are asserted first, because the loops index both lists side by side.
    ASSERT_EQ(state.Balls.size(), start.Balls.size());
    for (std::size_t i = 0; i < start.Balls.size(); ++i)
        EXPECT_EQ(state.Balls[i].InstanceId, start.Balls[i].InstanceId) << i;
    // The exported list may be longer than at the start, but it must begin with the same balls in
    // the same order, the thrown ones included.
    ASSERT_GE(state.CentralBalls.size(), start.CentralBalls.size());
    for (std::size_t i = 0; i < start.CentralBalls.size(); ++i)
        EXPECT_EQ(state.CentralBalls[i].InstanceId, start.CentralBalls[i].InstanceId) << "thrown ball " << i;
    EXPECT_EQ(state.Quests, start.Quests);
    EXPECT_EQ(state.RemainingBalls, start.RemainingBalls);
    // The start of a level has no past, so the two throws must not be exported as history.
    EXPECT_EQ(exported.UndoStack.Count(), 0);

    ChooseFromTheMenu("Import");
    ImportLevelView* importer = Shown<ImportLevelView>();
    ASSERT_NE(importer, nullptr);
    // The input field pastes through a global reader function. It is set just for this paste and
    // removed right after, so later tests are not tied to the clipboard.
    engine::ui::InputField::SetClipboardReader(&platform::Clipboard::GetText);
    // The tap gives the field the focus, without which the key press would not reach it.
    TapAt(*importer->Controls().jsonInput.Get());
    Press(engine::Key::V, true);
    engine::ui::InputField::SetClipboardReader(nullptr);
    EXPECT_EQ(importer->Controls().jsonInput->GetText(), platform::Clipboard::GetText())
        << "Control and V paste";
    // The button must be enabled by the pasted text before the tap can import it.
    ASSERT_TRUE(importer->Controls().importButton->IsInteractable());
    TapOn(*importer, "Import Button");
    app.RunFor(0.5);
    // The record must equal the parsed export as a whole, and after half a second the played level
    // has taken over the same number of balls.
    EXPECT_EQ(Record(), exported);
    EXPECT_EQ(Played().CurrentState.Balls.size(), start.Balls.size());
}

}  // namespace
