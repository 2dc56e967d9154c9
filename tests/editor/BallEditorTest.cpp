/*
 * Tests the ball editor panel with its preview, the editor's ball factory, the value dropdowns and
 * the modifier that keeps a ball out of matches, all on a real ring scene. Most tests open the
 * view with a ball and two callbacks, act through the widgets as a user would, then read the
 * edited state, the containers' visibility and the preview ball. BallEditorScene wires that panel
 * by hand and puts its factory into the static BallFactoryContainer, which the factory tests call
 * directly. EditorBallRing skips the panel and lays a ring with one marked ball, so that matching
 * can be checked with the editor on and off.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "editor/BallDropdown.h"
#include "editor/BallEditorView.h"
#include "editor/BallIdDefinitionDropdown.h"
#include "editor/BallPreviewBehaviour.h"
#include "editor/EditorBallModifier.h"
#include "editor/EditorViewController.h"
#include "editor/RuntimeEditorBallObjectFactory.h"
#include "editor/SpecialTypeDropdown.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Layers.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/ring/RingScene.h"

namespace {

// The order matters, because the tests choose by index: 1 is Yellow, 4 Orange, 6 Disco, 7 Bomb and
// 8 Rainbow. Add new kinds at the end.
constexpr BallId kKinds[] = {BallId::Empty,    BallId::Yellow, BallId::Green, BallId::Blue,   BallId::Orange,
                             BallId::Dynamite, BallId::Disco,  BallId::Bomb,  BallId::Rainbow};
// Also chosen by index: 0 is Specified and 3 is Hard.
constexpr BallIdDefinition kDefinitions[] = {BallIdDefinition::Specified, BallIdDefinition::Random,
                                             BallIdDefinition::Easy, BallIdDefinition::Hard};

// A dropdown of that class with one option per value, on an object of its own.
template <typename Dropdown, typename Option, typename Value, std::size_t N>
Dropdown& MakeDropdown(engine::Scene& scene, engine::GameObject& parent, const Value (&values)[N],
                       Value Option::*field) {
    // The member pointer says which field of the option takes the value, so one template serves
    // option types whose fields are called BallId, IdDefinition and SpecialityId.
    engine::GameObject& object = scene.CreateObject("Dropdown", &parent.transform());
    // The plain widget goes on the same object and before the typed dropdown; tests later fetch it
    // from there to choose by index.
    object.AddComponent<engine::ui::Dropdown>();
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    std::vector<Option> options;
    for (Value value : values) {
        Option option;
        option.*field = value;
        options.push_back(option);
    }
    dropdown.SetOptions(options);
    // Called after SetOptions, when the whole list is in place.
    dropdown.InspectorOptionsChanged();
    return dropdown;
}

// A ring level with the editor's ball factory installed and a ball editor with its preview.
struct BallEditorScene : RingScene {
    // Neither pointer owns anything: both refer to components on objects of the app's scene, and
    // stay null until the constructor body has added them.
    BallEditorView* view = nullptr;
    BallPreviewBehaviour* preview = nullptr;
    // The same references the view receives, kept here so that tests can operate and inspect the
    // widgets.
    BallEditorView::SceneValues values;

    BallEditorScene() {
        // The container is static and the base class is already constructed, so this replaces
        // whatever factory was set before, and each new fixture starts with a fresh one.
        BallFactoryContainer::SetObjectFactory(
            std::make_unique<RuntimeEditorBallObjectFactory>(BallSetID::Colored));
        engine::Scene& scene = app.GetScene();
        // Lives until the constructor returns, so all the objects below are created within one
        // batch.
        engine::Scene::BatchScope batch(scene);
        engine::GameObject& object = scene.CreateObject("Ball Editor");
        // Switched off before the view is added, so the view does not become active before
        // SetSceneValues has given it its widgets. OpenWithState is what activates it.
        object.SetActive(false);
        engine::GameObject& previewObject = scene.CreateObject("Preview");
        previewObject.SetActive(false);
        preview = &previewObject.AddComponent<BallPreviewBehaviour>();
        values.preview = preview;
        // The kind dropdown hangs under this container and the two toggles under the next one, so
        // the view can hide either group by switching a single object.
        values.ballTypeContainer = &scene.CreateObject("Kind", &object.transform());
        values.modifiersContainer = &scene.CreateObject("Modifiers", &object.transform());
        values.ballTypeDropdown = &MakeDropdown<BallDropdown>(scene, *values.ballTypeContainer, kKinds,
                                                              &BallDropdownOption::BallId);
        // Sits directly under the editor object, outside both containers, so it stays reachable
        // when a definition hides them and the user can still go back to Specified.
        values.ballIdDefinitionDropdown = &MakeDropdown<BallIdDefinitionDropdown>(
            scene, object, kDefinitions, &BallIdDefinitionDropdownOption::IdDefinition);
        values.iced = &scene.CreateObject("Iced", &values.modifiersContainer->transform())
                           .AddComponent<engine::ui::Toggle>();
        values.locked = &scene.CreateObject("Locked", &values.modifiersContainer->transform())
                             .AddComponent<engine::ui::Toggle>();
        values.saveButton =
            &scene.CreateObject("Save", &object.transform()).AddComponent<engine::ui::Button>();
        values.cancelButton =
            &scene.CreateObject("Cancel", &object.transform()).AddComponent<engine::ui::Button>();
        view = &object.AddComponent<BallEditorView>();
        view->SetSceneValues(values);
    }

    // Reads the object's own switch, not its parents', so the answer is about the container itself
    // even when the panel is closed.
    bool Shown(const engine::ObjectRef<engine::GameObject>& object) const { return object->ActiveSelf(); }
    // Needs an open editor: the view's state is empty once it has closed.
    const BallState& Edited() const { return *view->State(); }
    BallId KindShown() { return values.ballTypeDropdown->SelectedOption()->BallId; }
    // Picks the option as a user would.
    void Choose(engine::ui::Dropdown& dropdown, int index) { dropdown.SetValue(index); }
    // Goes from a typed dropdown to the index-based widget beside it, which is what Choose needs.
    engine::ui::Dropdown& Widget(engine::Component& component) {
        return *component.GetComponent<engine::ui::Dropdown>();
    }
};

TEST(BallEditorView, OpensOnTheBallAndShowsItsKindDefinitionAndModifiers) {
    BallEditorScene scene;
    BallState ball = RingScene::Ball(BallId::Blue);
    // The false flag makes the lock inactive. The toggle must still come up on, since it shows
    // that the modifier is present and not whether it is active.
    ball.Modifiers = {Modifier{BallModifier::LockedBall, false}};
    scene.view->OpenWithState({ball, nullptr, nullptr});
    EXPECT_TRUE(scene.view->IsActive());
    EXPECT_EQ(scene.KindShown(), BallId::Blue);
    EXPECT_EQ(scene.values.ballIdDefinitionDropdown->SelectedOption()->IdDefinition,
              BallIdDefinition::Specified);
    EXPECT_TRUE(scene.Shown(scene.values.ballTypeContainer));
    EXPECT_TRUE(scene.values.locked->IsOn()) << "an inactive lock counts";
    EXPECT_FALSE(scene.values.iced->IsOn());
    EXPECT_EQ(scene.Edited().Modifiers.size(), 1u);

    // Opened again without closing first, so everything left from the blue ball has to be
    // replaced: the kind container goes away and the lock toggle, on until now, goes off.
    BallState random = RingScene::Ball(BallId::Empty, {}, BallIdDefinition::Easy);
    scene.view->OpenWithState({random, nullptr, nullptr});
    EXPECT_FALSE(scene.Shown(scene.values.ballTypeContainer));
    EXPECT_FALSE(scene.values.locked->IsOn());
}

TEST(BallEditorView, ADefinitionOtherThanSpecifiedClearsTheKindAndHidesTheKindAndModifiers) {
    BallEditorScene scene;
    scene.view->OpenWithState({RingScene::Ball(BallId::Green), nullptr, nullptr});
    engine::ui::Dropdown& definition = scene.Widget(*scene.values.ballIdDefinitionDropdown.Get());
    // Index 3 is Hard. The edited ball loses its Green at once, not only when it is saved.
    scene.Choose(definition, 3);
    EXPECT_EQ(scene.Edited().IdDefinition, BallIdDefinition::Hard);
    EXPECT_EQ(scene.Edited().BallId, BallId::Empty);
    EXPECT_FALSE(scene.Shown(scene.values.ballTypeContainer));
    EXPECT_FALSE(scene.Shown(scene.values.modifiersContainer));

    // The edited kind is Empty at this point, yet there is a preview ball, because for a Hard ball
    // the factory picks the kind itself.
    EXPECT_NE(scene.preview->Ball(), nullptr) << "a Hard ball shows a kind of the ring";

    // Going back to Specified shows both containers again but does not bring Green back. The kind
    // stays Empty until one is chosen, so the preview has nothing to show.
    scene.Choose(definition, 0);
    EXPECT_TRUE(scene.Shown(scene.values.ballTypeContainer));
    EXPECT_TRUE(scene.Shown(scene.values.modifiersContainer));
    EXPECT_EQ(scene.KindShown(), BallId::Empty);
    EXPECT_EQ(scene.preview->Ball(), nullptr) << "no ball of no kind";
}

TEST(BallEditorView, BombAndRainbowHideTheModifiersButKeepThemOnTheBall) {
    BallEditorScene scene;
    scene.view->OpenWithState({RingScene::Ball(BallId::Yellow, {BallModifier::IceBall}), nullptr, nullptr});
    engine::ui::Dropdown& kind = scene.Widget(*scene.values.ballTypeDropdown.Get());
    // Index 7 is Bomb. Only the container is hidden; the ice stays in the record, so passing
    // through Bomb and Rainbow to Disco loses no modifier.
    scene.Choose(kind, 7);
    EXPECT_EQ(scene.Edited().BallId, BallId::Bomb);
    EXPECT_FALSE(scene.Shown(scene.values.modifiersContainer));
    EXPECT_EQ(scene.Edited().Modifiers.size(), 1u);
    scene.Choose(kind, 8);
    EXPECT_FALSE(scene.Shown(scene.values.modifiersContainer));
    scene.Choose(kind, 6);
    EXPECT_TRUE(scene.Shown(scene.values.modifiersContainer));
}

TEST(BallEditorView, IceTurnedOnTwiceIsOneModifierAndTurnedOffRemovesEveryOne) {
    BallEditorScene scene;
    BallState ball = RingScene::Ball(BallId::Orange, {BallModifier::LockedBall});
    scene.view->OpenWithState({ball, nullptr, nullptr});
    // The toggle turns the ice on and the direct call asks for it again. The lock plus a single
    // ice makes two entries, with the ice appended after the lock and active.
    scene.values.iced->SetIsOn(true);
    scene.view->ToggledIcedModifier(true);
    ASSERT_EQ(scene.Edited().Modifiers.size(), 2u);
    EXPECT_EQ(scene.Edited().Modifiers[1], (Modifier{BallModifier::IceBall, true}));

    BallState doubled = ball;
    // Starts from a record that already holds ice twice, once inactive and once active. Turning
    // ice off must take out both and leave just the lock, so removal cannot stop at the first
    // match or look at the active flag.
    doubled.Modifiers.push_back(Modifier{BallModifier::IceBall, false});
    doubled.Modifiers.push_back(Modifier{BallModifier::IceBall, true});
    scene.view->OpenWithState({doubled, nullptr, nullptr});
    scene.values.iced->SetIsOn(false);
    EXPECT_EQ(scene.Edited().Modifiers, ball.Modifiers);
}

TEST(BallEditorView, SaveHandsBackTheEditedBallAndCancelRunsItsOwnAction) {
    BallEditorScene scene;
    // Stays empty until the save action runs, which tells a missing call from a call with an
    // unchanged ball.
    std::optional<BallState> saved;
    int cancelled = 0;
    const BallState ball = RingScene::Ball(BallId::Yellow);
    scene.view->OpenWithState({ball, [&](const BallState& edited) { saved = edited; }, [&] { ++cancelled; }});
    scene.values.iced->SetIsOn(true);
    // Index 4 is Orange.
    scene.Choose(scene.Widget(*scene.values.ballTypeDropdown.Get()), 4);
    scene.values.saveButton->Click();
    ASSERT_TRUE(saved);
    // The edit changes the kind and the modifiers but keeps the identity, so the caller can tell
    // which ball it got back.
    EXPECT_EQ(saved->InstanceId, ball.InstanceId);
    EXPECT_EQ(saved->BallId, BallId::Orange);
    EXPECT_EQ(saved->Modifiers, (std::vector<Modifier>{{BallModifier::IceBall, true}}));
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(scene.view->IsActive());
    // Closing also drops the state and hides the preview, so nothing of this ball is left for the
    // next opening.
    EXPECT_FALSE(scene.view->State());
    EXPECT_FALSE(scene.preview->gameObject().ActiveSelf());

    // This save action would empty the result of the first save, so a result that is still there
    // after the cancel proves that the action did not run.
    scene.view->OpenWithState({ball, [&](const BallState&) { saved.reset(); }, [&] { ++cancelled; }});
    scene.values.cancelButton->Click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(saved) << "cancel does not save";

    // Both actions may be null: saving and cancelling then just close the view.
    scene.view->OpenWithState({ball, nullptr, nullptr});
    scene.view->Save();
    scene.view->OpenWithState({ball, nullptr, nullptr});
    scene.view->Cancel();
    EXPECT_FALSE(scene.view->IsActive());
}

TEST(BallPreviewBehaviour, ShowsTheEditedBallWithItsModifiersOnThePreviewLayer) {
    BallEditorScene scene;
    // Lays three balls, so the count at the end would show a preview ball that had slipped into
    // the ring.
    scene.Start("Y G B");
    scene.view->OpenWithState({RingScene::Ball(BallId::Blue, {BallModifier::IceBall}), nullptr, nullptr});
    BallBehaviour* first = scene.preview->Ball();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(scene.preview->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &scene.preview->transform());
    EXPECT_EQ(first->transform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(first->State.BallId, BallId::Blue);
    ASSERT_EQ(first->BallModifierBehaviours.size(), 1u);
    const int layer = engine::Layers::NameToLayer(BallPreviewBehaviour::kLayerName);
    std::vector<engine::GameObject*> objects{&first->gameObject()};
    // Walks the ball and all its descendants breadth first. The list grows during the loop, so it
    // goes by index and rereads the size; push_back could invalidate iterators.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->Layer(), layer) << objects[i]->Name();
        for (std::size_t c = 0; c < objects[i]->transform().ChildCount(); ++c)
            objects.push_back(&objects[i]->transform().GetChild(c).gameObject());
    }
    // Keeps the layer check from passing on a bare ball: at least two objects must have been found
    // below it.
    EXPECT_GT(objects.size(), 2u) << "the ball's outline and its ice are under it";

    // Index 1 is Yellow. After this the old pointer is only asked whether its ball is alive, and
    // the new ball has to be fetched from the preview again.
    scene.Choose(scene.Widget(*scene.values.ballTypeDropdown.Get()), 1);
    EXPECT_FALSE(first->IsAlive()) << "every refresh replaces the ball";
    EXPECT_EQ(scene.preview->Ball()->State.BallId, BallId::Yellow);
    EXPECT_EQ(scene.Ring().size(), 3u) << "the preview ball is not on the ring";
}

// The ring's kinds in that order and the kind an Easy and a Hard ball take from it.
struct RingRule {
    const char* ring;
    BallId easy;
    BallId hard;
};

TEST(RuntimeEditorBallObjectFactory, EasyAndHardBallsTakeTheMostAndTheLeastFrequentKindOfTheRing) {
    // Ties go to the kind that comes first on the ring: in the first row Blue and Green both occur
    // twice and Easy gives Blue, in the second both rules give Green. In the third, M, C and D
    // occur once each before Y, yet Hard gives Yellow, so they are not counted.
    const RingRule rules[] = {
        {"B B G G Y", BallId::Blue, BallId::Yellow},
        {"G B B G", BallId::Green, BallId::Green},
        {"O M C O D Y", BallId::Orange, BallId::Yellow},
    };
    for (const RingRule& rule : rules) {
        BallEditorScene scene;
        scene.Start(rule.ring);
        for (auto [definition, expected] :
             {std::pair{BallIdDefinition::Easy, rule.easy}, std::pair{BallIdDefinition::Hard, rule.hard}}) {
            BallState state = RingScene::Ball(BallId::Empty, {}, definition);
            // Create takes a pointer to mutable state, so a copy is kept to show that only the
            // created ball receives the chosen kind and the record stays Empty.
            const BallState given = state;
            BallBehaviour* ball = BallFactoryContainer::GetObjectFactory().Create(&state);
            EXPECT_EQ(ball->State.BallId, expected) << rule.ring;
            EXPECT_EQ(ball->State.InstanceId, given.InstanceId) << rule.ring;
            EXPECT_EQ(state, given) << "the given ball keeps its own kind";
        }
    }
}

TEST(RuntimeEditorBallObjectFactory, ARandomBallWithoutAKindTakesAnyColourIntoItsRecord) {
    BallEditorScene scene;
    scene.Start("B B B");
    // Indexed by the number of the kind: 0 for Empty and 1 to 4 for Yellow to Orange.
    std::vector<bool> seen(5, false);
    // With four equally likely colours, the chance of missing a given one in 60 draws is 0.75 to
    // the power of 60, about 3 in 100 million, so a random failure is not a practical concern.
    for (int i = 0; i < 60; ++i) {
        BallState state = RingScene::Ball(BallId::Empty, {}, BallIdDefinition::Random);
        BallBehaviour* ball = BallFactoryContainer::GetObjectFactory().Create(&state);
        // These two must stay assertions: they leave the test before an unexpected kind is used as
        // an index into the list.
        ASSERT_GE(state.BallId, BallId::Yellow);
        ASSERT_LE(state.BallId, BallId::Orange);
        // Unlike Easy and Hard, Random writes its pick back into the given record, and the ball
        // agrees with it.
        EXPECT_EQ(ball->State.BallId, state.BallId);
        seen[static_cast<int>(state.BallId)] = true;
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, true, true})) << "not only the level's one colour";

    // A Random ball that already has a kind keeps it, so the draw happens only for Empty.
    BallState kept = RingScene::Ball(BallId::Green, {}, BallIdDefinition::Random);
    EXPECT_EQ(BallFactoryContainer::GetObjectFactory().Create(&kept)->State.BallId, BallId::Green);
}

TEST(ValueDropdown, ReportsTheChosenValueAndSelectsByValueWithoutNotifying) {
    BallEditorScene scene;
    engine::GameObject& parent = scene.app.GetScene().CreateObject("Parent");
    // Disco is left out on purpose for the lookup of a value without an option below.
    constexpr BallSpecialty kSpecials[] = {BallSpecialty::None, BallSpecialty::Bomb, BallSpecialty::Rainbow};
    SpecialTypeDropdown& dropdown = MakeDropdown<SpecialTypeDropdown>(
        scene.app.GetScene(), parent, kSpecials, &SpecialTypeDropdownOption::SpecialityId);
    std::vector<BallSpecialty> reported;
    engine::Subscription changed(dropdown.ValueChanged,
                                 [&](BallSpecialty value) { reported.push_back(value); });
    dropdown.SelectByValueWithoutNotify(BallSpecialty::Rainbow);
    EXPECT_EQ(dropdown.SelectedOption()->SpecialityId, BallSpecialty::Rainbow);
    dropdown.SelectByValueWithoutNotify(BallSpecialty::Disco);
    EXPECT_EQ(dropdown.SelectedOption()->SpecialityId, BallSpecialty::Rainbow)
        << "no option: the choice stays";
    EXPECT_TRUE(reported.empty());
    // Index 1 is Bomb. Choosing through the widget is the one step here that reports, and it
    // reports the value and not the index.
    scene.Choose(*dropdown.GetComponent<engine::ui::Dropdown>(), 1);
    EXPECT_EQ(reported, std::vector<BallSpecialty>{BallSpecialty::Bomb});
}

// The catalogue knows the editor's modifier and the ring's second ball carries it.
struct EditorBallRing : RingScene {
    EditorViewController* editor = nullptr;

    EditorBallRing() {
        // Has to be in the catalogue before the ring is spawned from a state that uses this
        // modifier.
        database->AddBallModifier(std::make_unique<EditorBallModifier>());
        engine::GameObject& object = app.GetScene().CreateObject("Level Editor");
        editor = &object.AddComponent<EditorViewController>();
        // The modifier follows whether this component is enabled, so the ring starts with normal
        // matching.
        editor->SetEnabled(false);
        GameInfo info;
        info.CurrentState.Balls = Parse("Y Y Y G B");
        // Marks the middle one of the three yellow balls, so taking it out of matching breaks the
        // only run of three.
        info.CurrentState.Balls[1].Modifiers.push_back(Modifier{BallModifier::EditorBall, true});
        info.PlacedBallCount = info.CurrentState.PlacedBallCount = 5;
        // The order counts: the state holds the balls, the spawner builds the ring from them, and
        // sorting starts on the finished ring.
        state->InitializeState(std::move(info));
        spawn->Initialize();
        sorting->Initialize();
    }
};

TEST(EditorBallModifier, KeepsItsBallOutOfMatchesWhileTheEditorIsOn) {
    EditorBallRing scene;
    BallBehaviour* marked = scene.Ring()[1];
    ASSERT_EQ(marked->BallModifierBehaviours.size(), 1u);
    const BallModifierBehaviour& modifier = *marked->BallModifierBehaviours[0];
    EXPECT_EQ(modifier.GetModifier(), BallModifier::EditorBall);
    EXPECT_TRUE(modifier.Matchable());
    // Balls 0 to 2 are yellow and all may match, so there is a match at index 0. With the editor
    // on, ball 1 drops out and no three yellows stand side by side.
    EXPECT_TRUE(scene.sorting->GetMatches(0).first);

    scene.editor->SetEnabled(true);
    EXPECT_FALSE(modifier.Matchable());
    EXPECT_FALSE(scene.sorting->IsAMatchableBall(marked));
    EXPECT_FALSE(scene.sorting->GetMatches(0).first);

    scene.editor->SetEnabled(false);
    EXPECT_TRUE(scene.sorting->GetMatches(0).first) << "matching again once the editor is off";
    // Switched on again first, so the destruction itself has to end the blocking and not an
    // earlier switch-off.
    scene.editor->SetEnabled(true);
    engine::Destroy(&scene.editor->gameObject());
    EXPECT_TRUE(modifier.Matchable()) << "matching again once the editor is gone";

    // The editor is already gone here, so the refusal comes from the missing kind alone.
    marked->State.BallId = BallId::Empty;
    EXPECT_FALSE(modifier.Matchable()) << "a ball without a kind never matches";
    EXPECT_NE(modifier.CreateInstance()->GetModifier(), BallModifier::None);
}

}  // namespace
