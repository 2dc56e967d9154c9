/*
 * Checks how EditorViewController switches the editor on and off, keeps one view open at a time,
 * fills the options menu and shows the undo and redo buttons by the record's history. Its tests
 * start from an EditorTestScene with the editor off, enable it, then call the controller or press
 * menu entries and read the outcome from active flags and the data controller. The last test
 * builds a scene of its own and checks that RuntimeEditorMediator takes the editor out of a loaded
 * scene and leaves the game's object in place.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestScene.h"
#include "editor/RuntimeEditorMediator.h"
#include "gameplay/BallTestScene.h"

namespace {

// A null component counts as not shown. The object's own flag is asked, so the answer does not
// depend on whether its parents are visible.
bool Shown(const engine::Component* component) {
    return component && component->gameObject().ActiveSelf();
}

TEST(EditorViewController, SwitchesTheEditorsInterfaceAndItsHistoryButtonsWithItsComponent) {
    EditorTestScene editor;
    int enabled = 0, disabled = 0;
    // Subscribed after the scene was built, so the switching off in its constructor is not
    // counted.
    engine::Subscription on(EditorViewController::Enabled, [&] { ++enabled; });
    engine::Subscription off(EditorViewController::Disabled, [&] { ++disabled; });
    EXPECT_FALSE(editor.controller->isEditorOpen());

    editor.controller->SetEnabled(true);
    EXPECT_TRUE(editor.root->ActiveSelf());
    EXPECT_FALSE(editor.openButton->ActiveSelf());
    EXPECT_TRUE(editor.undo->Interactable());
    EXPECT_TRUE(editor.controller->isEditorOpen());
    EXPECT_EQ(enabled, 1);

    editor.controller->SetEnabled(false);
    EXPECT_FALSE(editor.root->ActiveSelf());
    EXPECT_TRUE(editor.openButton->ActiveSelf());
    // The buttons stop taking input as well as disappearing with the root they sit under.
    EXPECT_FALSE(editor.undo->Interactable());
    EXPECT_FALSE(editor.redo->Interactable());
    EXPECT_FALSE(editor.controller->isEditorOpen());
    EXPECT_EQ(disabled, 1);

    // Takes away the open button too, which disabling the component had just brought back, so
    // neither the editor nor the way into it shows.
    editor.controller->ToggleEditor(false);
    EXPECT_FALSE(editor.openButton->ActiveSelf());
    // Seen by the blocker's own flag, which changes although its parent, the root, is hidden at
    // this point.
    editor.controller->LockEditor();
    EXPECT_TRUE(editor.blocker->ActiveSelf());
    editor.controller->UnlockEditor();
    EXPECT_FALSE(editor.blocker->ActiveSelf());
}

TEST(EditorViewController, TheUndoAndRedoButtonsShowWhenTheRecordsHistoryAllowsThem) {
    EditorTestScene editor;
    editor.controller->SetEnabled(true);
    EXPECT_FALSE(Shown(editor.undo));
    EXPECT_FALSE(Shown(editor.redo));

    GameInfo played;
    // Empty states are enough, since the buttons go by whether there are snapshots and not by what
    // is in them.
    for (int i = 0; i < 3; ++i) played.UndoStack.Push(played.CurrentState);
    editor.data->EditLevel(played);
    EXPECT_TRUE(Shown(editor.undo));
    // Uses up all three snapshots, so undo goes away and redo appears. The single redo after it
    // puts one snapshot back, and undo returns.
    for (int i = 0; i < 3; ++i) editor.controller->Undo();
    EXPECT_FALSE(Shown(editor.undo));
    EXPECT_TRUE(Shown(editor.redo));
    editor.controller->Redo();
    EXPECT_TRUE(Shown(editor.undo));
}

TEST(EditorViewController, OpeningAViewClosesTheOneOpenBefore) {
    EditorTestScene editor;
    editor.controller->SetEnabled(true);
    struct Opening {
        const char* name;
        std::function<void(EditorViewController&)> open;
        const EditorView* view;
    };
    // Empty models will do, as the test looks at which view is open and not at what it shows. The
    // menu has no Open method of its own here; ToggleOptionsMenu(true) takes that part.
    const std::vector<Opening> openings = {
        {"ball editor", [](EditorViewController& c) { c.OpenBallEditor({}); }, editor.ballEditor},
        {"quest editor", [](EditorViewController& c) { c.OpenQuestEditor({}); }, editor.questEditor},
        {"level editor", [](EditorViewController& c) { c.OpenLevelEditor(); }, editor.levelEditor},
        {"level selector", [](EditorViewController& c) { c.OpenLevelSelector({}); }, editor.levelSelector},
        {"prompt",
         [](EditorViewController& c) {
             c.ShowPrompt({"Sure?", {{"Yes", nullptr}}});
         },
         editor.prompt},
        {"importer", [](EditorViewController& c) { c.OpenImporter(); }, editor.importer},
        {"exporter", [](EditorViewController& c) { c.OpenExporter(); }, editor.exporter},
        {"options menu", [](EditorViewController& c) { c.ToggleOptionsMenu(true); }, editor.menu},
    };
    for (const Opening& opening : openings) {
        opening.open(*editor.controller);
        EXPECT_TRUE(opening.view->IsActive()) << opening.name;
        EXPECT_EQ(editor.controller->ActiveView(), opening.view) << opening.name;
        EXPECT_TRUE(editor.controller->HasActiveView()) << opening.name;
        // Goes through the whole table and not just the view before, so a view left open in an
        // earlier round is found too.
        for (const Opening& other : openings)
            EXPECT_TRUE(other.view == opening.view || !other.view->IsActive()) << other.name << " stays open";
    }

    // A view that closes itself stays the active one, shown no more.
    editor.controller->OpenImporter();
    // Closed without going through the controller, so CloseActiveView then meets a view that is
    // already closed and must leave it that way.
    editor.importer->Close();
    EXPECT_FALSE(editor.controller->HasActiveView());
    editor.controller->CloseActiveView();
    EXPECT_FALSE(editor.importer->IsActive());
}

TEST(EditorViewController, TheOptionsMenuRefillsItsFiveEntriesWithoutClosingAndClosesOnItsOwn) {
    EditorTestScene editor;
    editor.controller->SetEnabled(true);
    editor.controller->ToggleOptionsMenu(true);
    const std::vector<std::string> entries{"Create Level", "Select Level", "Open Level Editor", "Import",
                                           "Export"};
    EXPECT_EQ(editor.MenuEntries(), entries);
    // Copied, because Buttons() moves on to the new filling; the old references are kept to ask
    // whether their objects still exist.
    const std::vector<engine::ObjectRef<ContextMenuButton>> first = editor.menu->Buttons();

    // Asking for an open menu again fills it anew instead of closing it: the same five captions on
    // new button objects.
    editor.controller->ToggleOptionsMenu(true);
    EXPECT_TRUE(editor.menu->IsActive());
    EXPECT_EQ(editor.MenuEntries(), entries);
    EXPECT_FALSE(first[0]) << "the first filling's buttons are gone";

    editor.controller->ToggleOptionsMenu(false);
    EXPECT_FALSE(editor.menu->IsActive());
    EXPECT_EQ(editor.controller->ActiveView(), editor.menu) << "the active view is kept";
}

// Presses the menu entry of that caption.
void Press(EditorTestScene& editor, const std::string& entry) {
    for (const auto& button : editor.menu->Buttons())
        if (button && button->Text == entry) {
            // Calls the entry itself, not its Button. The loop ends here because the press may
            // change the list being walked.
            button->OnClick();
            return;
        }
    // Ends this function but not the calling test, whose later checks still run.
    FAIL() << "no entry " << entry;
}

TEST(EditorViewController, TheMenuEntriesOpenTheirViewsAndCreateLevelStartsAnEmptyOne) {
    EditorTestScene editor;
    editor.controller->SetEnabled(true);
    GameInfo played;
    played.PlacedBallCount = 4;
    // Gives the record a history, so that IsPlaying being false further down is the work of Create
    // Level. The ring size of 4 carries over and shows in the four balls dealt.
    played.UndoStack.Push(played.CurrentState);
    editor.data->EditLevel(played);

    editor.controller->ToggleOptionsMenu(true);
    Press(editor, "Create Level");
    EXPECT_FALSE(editor.menu->IsActive());
    EXPECT_FALSE(editor.data->IsPlaying());
    EXPECT_EQ(editor.data->ScreenBalls().size(), 4u);

    const std::vector<std::pair<std::string, const EditorView*>> views = {
        {"Select Level", editor.levelSelector},
        {"Open Level Editor", editor.levelEditor},
        {"Import", editor.importer},
        {"Export", editor.exporter}};
    for (const auto& [entry, view] : views) {
        // Pressing an entry closes the menu, so it has to be opened again for each one.
        editor.controller->ToggleOptionsMenu(true);
        Press(editor, entry);
        EXPECT_TRUE(view->IsActive()) << entry;
        EXPECT_FALSE(editor.menu->IsActive()) << entry;
    }
}

TEST(EditorViewController, SelectLevelOffersTheGamesLevelsAndEditsACopyOfTheChosenOne) {
    EditorTestScene editor;
    GameController::SceneValues values;
    GameInfo first, second;
    first.levelId = 1;
    second.levelId = 2;
    second.CurrentState.Balls = {BallTestScene::Ball(BallId::Blue)};
    values.levelDatas.Add(first);
    values.levelDatas.Add(second);
    // The game's level list must be in place before Select Level is pressed, since the selector is
    // offered its levels from there.
    editor.app.GetScene().CreateObject("Game").AddComponent<GameController>().SetSceneValues(
        std::move(values));

    editor.controller->SetEnabled(true);
    editor.controller->ToggleOptionsMenu(true);
    Press(editor, "Select Level");
    const LevelSelectorViewModel& model = editor.levelSelector->Model();
    ASSERT_EQ(model.InfoList.size(), 2u);
    // Chooses the second level through the model's callback, without a row to click. The record
    // must then equal that level, and the game's own list must still hold it unchanged.
    model.SelectCallback(model.InfoList[1]);
    EXPECT_EQ(editor.data->Info(), second);
    EXPECT_EQ(GameController::Instance()->GetLevelList()[1], second);
}

TEST(RuntimeEditorMediator, RemovesTheEditorWithEverythingUnderItOnceTheSceneHasLoaded) {
    engine::HeadlessApp app;
    // Has to come before LoadScene, or the load would run without the hook.
    RuntimeEditorMediator::RegisterLoadHook();
    // Declared outside the builder to be at hand after the load. It tests false once its object is
    // destroyed, which a plain pointer could not tell.
    engine::ObjectRef<engine::GameObject> under;
    app.GetEngine().LoadScene([&](engine::Scene& scene) {
        scene.CreateObject("Game");
        engine::GameObject& editor = scene.CreateObject("Level Editor");
        editor.AddComponent<EditorDataController>();
        editor.AddComponent<EditorViewController>().SetEnabled(false);
        under = &scene.CreateObject("Editor Root", &editor.transform());
    });
    // No frame is stepped after LoadScene, so the removal must be complete when it returns. This
    // child carries no editor component, so its loss shows that the whole tree goes.
    EXPECT_FALSE(under);
    EXPECT_EQ(app.GetScene().FindObjectOfType<EditorViewController>(true), nullptr);
    EXPECT_EQ(app.GetScene().FindObjectOfType<EditorDataController>(true), nullptr);
    EXPECT_NE(app.GetScene().Find("Game"), nullptr);

    // Without an editor in the scene it does nothing.
    RuntimeEditorMediator::Initialize();
    app.Step();
    EXPECT_NE(app.GetScene().Find("Game"), nullptr);
}

}  // namespace
