#include <string>
#include <vector>

#include <gtest/gtest.h>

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
#include "editor/IView.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/ContentTypes.h"

namespace {

// Every object of the scene, inactive ones and those under others included.
std::vector<engine::GameObject*> EveryObject(const engine::Scene& scene) {
    std::vector<engine::GameObject*> objects;
    for (const auto& root : scene.Roots()) objects.push_back(root.get());
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t c = 0; c < objects[i]->transform().ChildCount(); ++c)
            objects.push_back(&objects[i]->transform().GetChild(c).gameObject());
    return objects;
}

// A component that only the level editor puts in the scene.
bool IsEditors(const engine::Component* component) {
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
    app.Step();
    int walked = 0;
    for (engine::GameObject* object : EveryObject(app.GetScene())) {
        ++walked;
        if (!object->IsAlive()) continue;
        for (const auto& component : object->Components())
            EXPECT_FALSE(component->IsAlive() && IsEditors(component.get()))
                << object->Name() << " keeps a part of the editor";
    }
    EXPECT_GT(walked, 100) << "the whole scene was walked";
    EXPECT_EQ(app.GetScene().FindObjectOfType<EditorViewController>(true), nullptr);
}

// The game scene with the editor kept, on its main menu.
class EditorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Shared().Reseed(20261227);
        ASSERT_TRUE(player.Start("{}", true));
        editor = EditorViewController::Instance();
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->isEditorOpen());
    }

    void OpenTheEditor() {
        ASSERT_TRUE(player.TapShown("Open Editor Button"));
        app.RunFor(1.0);
        ASSERT_TRUE(editor->isEditorOpen());
        ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
        ASSERT_TRUE(app.RunUntil(&GameScenePlayer::ReadyToThrow, 10.0));
    }

    std::vector<BallBehaviour*>& Ring() { return GameScenePlayer::Level()->Balls; }
    glm::vec2 OnScreen(const BallBehaviour& ball) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(ball.transform().Position()));
    }
    BallEditorView* BallEditor() { return dynamic_cast<BallEditorView*>(editor->ActiveView()); }
    const GameInfo& Record() { return EditorDataController::Instance()->Info(); }
    const GameInfo& Played() { return *GameStateController::Instance()->GameInfo(); }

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
    EditorViewController* editor = nullptr;
};

TEST_F(EditorSceneTest, TheEditorOpensOnItsOwnNewLevelWithOnlyItsButtonShownBefore) {
    EXPECT_NE(app.GetScene().Find("Open Editor Button"), nullptr);
    EXPECT_EQ(app.GetScene().Find("Editor Root"), nullptr);
    OpenTheEditor();
    EXPECT_EQ(app.GetScene().Find("Open Editor Button"), nullptr);
    EXPECT_EQ(Ring().size(), static_cast<std::size_t>(Record().PlacedBallCount));
    for (std::size_t i = 0; i < Ring().size(); ++i)
        EXPECT_EQ(Ring()[i]->State.InstanceId, Record().CurrentState.Balls[i].InstanceId);
    EXPECT_FALSE(Played().UndoStack.Count());

    EditorBallStrip* centre = nullptr;
    for (EditorBallStrip* strip : app.GetScene().FindObjectsOfType<EditorBallStrip>())
        if (strip->gameObject().Name() == "Centre Balls") centre = strip;
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->Chips().size(), 1u);
    EXPECT_EQ(centre->Chips()[0]->InstanceId(), Record().CurrentState.CentralBalls[0].InstanceId);
}

TEST_F(EditorSceneTest, AClickOnARingBallEditsItAndTheRingShowsTheSavedBall) {
    OpenTheEditor();
    const std::string id = Ring()[2]->State.InstanceId;
    player.Tap(OnScreen(*Ring()[2]));
    BallEditorView* view = BallEditor();
    ASSERT_NE(view, nullptr) << "the click opened the ball editor";
    ASSERT_EQ(view->State()->InstanceId, id);
    const BallId kind = Ring()[2]->State.BallId == BallId::Green ? BallId::Orange : BallId::Green;
    view->Controls().ballIdDefinitionDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(0);
    view->Controls().ballTypeDropdown->GetComponent<engine::ui::Dropdown>()->SetValue(static_cast<int>(kind));
    view->Controls().iced->SetIsOn(true);
    EXPECT_EQ(BallPreviewBehaviour::kLayerName, std::string("Preview"));
    ASSERT_TRUE(player.TapShown("Save Ball Button"));

    EXPECT_FALSE(editor->HasActiveView());
    const BallState& saved = Record().CurrentState.Balls[2];
    EXPECT_EQ(saved.InstanceId, id);
    EXPECT_EQ(saved.BallId, kind);
    EXPECT_EQ(saved.Modifiers, (std::vector<Modifier>{{BallModifier::IceBall, true}}));
    app.RunFor(0.5);
    EXPECT_EQ(Ring()[2]->State.InstanceId, id);
    EXPECT_EQ(Ring()[2]->State.BallId, kind);
    EXPECT_EQ(Ring()[2]->BallModifierBehaviours.size(), 1u) << "the ring ball carries its ice";
    EXPECT_EQ(Played().CurrentState.Balls[2], saved);
}

TEST_F(EditorSceneTest, AThrowPlayedWithTheEditorOffIsUndoneAndRedoneByTheEditor) {
    OpenTheEditor();
    const GameState before = Played().CurrentState;
    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    EXPECT_FALSE(editor->isEditorOpen());
    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    const GameState after = Played().CurrentState;
    ASSERT_EQ(Record().UndoStack.Count(), 1) << "the throw came back into the record";
    EXPECT_EQ(Record().CurrentState, after);

    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    EXPECT_EQ(Record().CurrentState.Balls, after.Balls) << "reopening keeps the played record";
    ASSERT_TRUE(player.TapShown("Editor Undo Button"));
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, before);
    EXPECT_EQ(Ring().size(), before.Balls.size());
    for (std::size_t i = 0; i < Ring().size(); ++i) EXPECT_EQ(Ring()[i]->State, before.Balls[i]) << i;
    EXPECT_EQ(app.GetScene().Find("Editor Undo Button"), nullptr);

    Press(engine::Key::Y, true);
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, after) << "Control and Y redo";
    EXPECT_EQ(Ring().size(), after.Balls.size());
    EXPECT_EQ(Record().UndoStack.Count(), 1);
}

TEST_F(EditorSceneTest, OpenedDuringALevelTheEditorTakesThatLevelWithWhatWasPlayed) {
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    const GameState start = DeepCopyExtension::DeepCopy(Played().CurrentState);
    ASSERT_TRUE(player.Throw(&GameScenePlayer::AwayFromItsColour));
    ASSERT_TRUE(player.WaitUntilReady());
    const LevelBehaviour* level = GameScenePlayer::Level();

    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    app.RunFor(0.5);
    EXPECT_EQ(GameScenePlayer::Level(), level) << "the level goes on";
    EXPECT_EQ(Record(), Played());
    ASSERT_TRUE(player.TapShown("Editor Undo Button"));
    app.RunFor(0.5);
    EXPECT_EQ(Played().CurrentState, start);
}

TEST_F(EditorSceneTest, TheEditorIsLockedWhileAThrowIsBeingResolved) {
    OpenTheEditor();
    ASSERT_TRUE(player.TapShown("Close Editor Button"));
    ASSERT_TRUE(player.ThrowAt(90.0f));
    ASSERT_TRUE(player.TapShown("Open Editor Button"));
    EXPECT_NE(app.GetScene().Find("Blocker"), nullptr) << "locked until the ring rests";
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
    Press(engine::Key::Right);
    Press(engine::Key::Right);
    Press(engine::Key::Return);
    BallEditorView* view = BallEditor();
    ASSERT_NE(view, nullptr);
    const std::string id = view->State()->InstanceId;
    EXPECT_EQ(id, Ring()[1]->State.InstanceId);
    ASSERT_EQ(view->State()->IdDefinition, BallIdDefinition::Random) << "a ball of the new level";
    Press(engine::Key::Left);
    EXPECT_EQ(view->State()->IdDefinition, BallIdDefinition::Specified);
    Press(engine::Key::Down);
    const BallId kind = view->State()->BallId;
    Press(engine::Key::I);
    Press(engine::Key::Return);
    EXPECT_FALSE(editor->HasActiveView());
    EXPECT_EQ(Record().CurrentState.Balls[1].BallId, kind);
    EXPECT_EQ(Record().CurrentState.Balls[1].Modifiers.size(), 1u);

    Press(engine::Key::M);
    EXPECT_TRUE(dynamic_cast<ContextMenuView*>(editor->ActiveView()) && editor->HasActiveView());
    Press(engine::Key::Down);
    Press(engine::Key::Return);
    EXPECT_FALSE(editor->HasActiveView()) << "the first entry, Create Level, closes the menu";
    Press(engine::Key::E);
    EXPECT_FALSE(editor->isEditorOpen());
}

}  // namespace
