/*
 * Checks the floating texts and stars that a gameplay event or a gain of points brings up. The
 * fixture builds the score icon, two text parents, the templates and the controller, then runs
 * frames so the controller is ready. A test raises an event or calls the controller, reads what
 * appeared under a parent or in the star pool, and where needed runs frames to follow the
 * animation. Combo and bonus texts belong under one parent, danger and quest texts under the
 * other.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ObjectPoolExtensions.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/score/ComboFloatingText.h"
#include "gameplay/score/DangerFloatingText.h"
#include "gameplay/score/FloatingStar.h"
#include "gameplay/score/FloatingTextController.h"
#include "gameplay/score/MultiplierController.h"
#include "gameplay/score/MultiplierFloatingText.h"
#include "gameplay/score/QuestsCompletedFloatingText.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/score/ScoreTextBehaviour.h"

namespace {

// Builds a template for any text component that has SetTextObject. The Text is added before T,
// because it is looked up on the object and handed to T as the view to write in.
template <typename T>
engine::ObjectTemplate TextTemplate(const char* name) {
    return {name, [](engine::GameObject& object) {
                object.AddComponent<engine::ui::RectTransform>();
                object.AddComponent<engine::ui::Text>();
                object.AddComponent<T>().SetTextObject(object.GetComponent<engine::ui::Text>());
            }};
}

// The controller with its templates and parents, the score text whose star icon the stars fly to,
// and the main camera; start-up has finished.
class FloatingTextControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any frame runs, so the components start up in an initialized game.
        GameController::IsInitialized = true;
        engine::Scene& scene = app.GetScene();
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::GameObject& score = scene.CreateObject("Score Text");
        score.AddComponent<engine::ui::RectTransform>();
        engine::GameObject& icon = Child(score, "Star Icon");
        // Placed far from the origin, where the test gains are shown, so the stars have a distance
        // to cover.
        icon.transform().SetPosition({900.0f, 1800.0f, 0.0f});
        score.AddComponent<ScoreTextBehaviour>().SetViews(&icon.AddComponent<engine::ui::Image>(), nullptr);
        starIcon = &icon;
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        comboParent = &Child(canvas, "Combo Texts");
        infoParent = &Child(canvas, "Info Texts");

        // The values hold addresses of the fixture's own templates, so the templates must stay in
        // place while the controller uses them.
        FloatingTextController::SceneValues values;
        values.comboTextPrefab = &combo;
        values.floatingStarPrefab = &star;
        values.multiplyTextPrefab = &multiply;
        values.dangerTextPrefab = &danger;
        values.questCompletedTextPrefab = &quests;
        values.comboTextParent = &comboParent->transform();
        values.infoTextsParent = &infoParent->transform();
        engine::GameObject& host = scene.CreateObject("Floating Texts");
        controller = &host.AddComponent<FloatingTextController>();
        // The values are handed over before the first frame, and the frames after it let the
        // controller finish starting before a test raises an event.
        controller->SetSceneValues(values);
        app.RunFor(0.1);
    }

    // Makes an object under the given parent and gives it a RectTransform, as the text parents and
    // the icon need.
    engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = app.GetScene().CreateObject(name);
        object.transform().SetParent(&parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    // The texts of the live children of the parent.
    static std::vector<std::string> Texts(engine::GameObject& parent) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < parent.transform().ChildCount(); ++i) {
            engine::GameObject& child = parent.transform().GetChild(i).gameObject();
            // A child without a Text is skipped. Nothing here looks at whether a child is active,
            // so a hidden text would be listed too.
            if (const auto* text = child.GetComponent<engine::ui::Text>()) texts.push_back(text->GetText());
        }
        return texts;
    }
    // The pool is asked by the address of the template, so only stars made from this fixture's
    // template count.
    int Stars() const { return ObjectPoolExtensions::CountSpawned(&star); }

    engine::HeadlessApp app;
    // Stars carry no Text, so they need their own builder instead of TextTemplate.
    engine::ObjectTemplate star{"Floating Star", [](engine::GameObject& object) {
                                    object.AddComponent<engine::ui::RectTransform>();
                                    object.AddComponent<FloatingStar>();
                                }};
    engine::ObjectTemplate combo = TextTemplate<ComboFloatingText>("Combo Text");
    engine::ObjectTemplate multiply = TextTemplate<MultiplierFloatingText>("Multiply Text");
    engine::ObjectTemplate danger = TextTemplate<DangerFloatingText>("Danger Text");
    engine::ObjectTemplate quests = TextTemplate<QuestsCompletedFloatingText>("Quests Completed Text");
    // These point to objects in the app's scene and are filled in by SetUp; the fixture does not
    // delete them.
    FloatingTextController* controller = nullptr;
    engine::GameObject* starIcon = nullptr;
    engine::GameObject* comboParent = nullptr;
    engine::GameObject* infoParent = nullptr;
};

struct StarCase {
    float points;
    int stars;
};
// GoogleTest finds this by the type's namespace and prints the points in place of raw bytes when a
// case fails.
void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.points << " points";
}

// Joins the scene fixture with the parameter source, so SetUp runs afresh for each case.
class StarCountTest : public FloatingTextControllerTest, public ::testing::WithParamInterface<StarCase> {};

// A huge gain spawns a capped burst, not one star per point (the points themselves are unchanged).
TEST_P(StarCountTest, OneStarPerWholePointUpToTheCap) {
    // Counted without running a frame, so the stars are spawned inside the call and none has had
    // time to return.
    controller->ShowPointsText(ScientificFloat(GetParam().points), glm::vec3(0.0f));
    EXPECT_EQ(Stars(), GetParam().stars);
}

// The fraction is dropped and not rounded: 2.9 gives two stars and 0.5 gives none. Both 50 and a
// million end at the cap.
INSTANTIATE_TEST_SUITE_P(Points, StarCountTest,
                         ::testing::Values(StarCase{2.9f, 2}, StarCase{0.5f, 0}, StarCase{1.0f, 1},
                                           StarCase{50.0f, FloatingTextController::MaxStarsAtOnce},
                                           StarCase{1.0e6f, FloatingTextController::MaxStarsAtOnce}));

TEST_F(FloatingTextControllerTest, StarsFlyToTheScoreIconAndReturnToThePool) {
    controller->ShowPointsText(ScientificFloat(3), glm::vec3(0.0f));
    ASSERT_EQ(Stars(), 3);
    // Taken while the stars are in flight. The pointers stay usable to the end because the stars
    // go back to the pool and are not destroyed.
    const std::vector<FloatingStar*> stars = ObjectPoolExtensions::GetSpawnedComponents<FloatingStar>(&star);
    for (FloatingStar* flying : stars) EXPECT_EQ(flying->transform().Parent(), &starIcon->transform());

    const auto distances = [&] {
        // Measured between the actual positions each time it is called, in the order of stars, so
        // two results can be compared by index.
        std::vector<float> result;
        for (FloatingStar* flying : stars)
            result.push_back(glm::distance(flying->transform().Position(), starIcon->transform().Position()));
        return result;
    };
    // Half a second to the burst point, then a second to the icon.
    app.RunFor(0.6);
    // At 0.6 the stars are 0.1 into the second leg, still close to the burst point.
    const std::vector<float> atBurst = distances();
    app.RunFor(0.86);
    const std::vector<float> arriving = distances();
    // At 1.46, with 0.04 left, under a hundredth of the distance may remain. Even speed would
    // leave about 4 percent of the leg, so this also asks for a flight that slows down towards the
    // icon.
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_LT(arriving[i], atBurst[i] * 0.01f) << i;
    // This passes the full 1.5 of the flight, after which all three stars must be back in the
    // pool.
    app.RunFor(0.1);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(ObjectPoolExtensions::CountPooled(&star), 3);
}

TEST_F(FloatingTextControllerTest, AComboTextRisesFadesAndIsDestroyed) {
    ScoreController::OnComboMerge.Raise(3);
    // The two leading spaces belong to the expected text.
    EXPECT_EQ(Texts(*comboParent), std::vector<std::string>{"  3X COMBO"});

    // Long enough for the whole animation, after which no text may be left under the parent.
    app.RunFor(2.2);
    EXPECT_TRUE(Texts(*comboParent).empty());
}

TEST_F(FloatingTextControllerTest, TheBonusStartAnnouncesTheDoubledScore) {
    MultiplierController::MultiplierStarted.Raise();
    // The bonus text shares the parent of the combo texts.
    EXPECT_EQ(Texts(*comboParent), std::vector<std::string>{"EARNING X2"});
}

// One raised danger event and the texts it should bring up; an empty list means no warning.
struct DangerCase {
    bool isDangerous;
    DangerType type;
    int amount;
    std::vector<std::string> texts;
};
// The type is an enum, so it is cast to print as its number.
void PrintTo(const DangerCase& c, std::ostream* os) {
    *os << static_cast<int>(c.type) << " " << c.amount << (c.isDangerous ? " dangerous" : " safe");
}

class DangerTextTest : public FloatingTextControllerTest, public ::testing::WithParamInterface<DangerCase> {};

TEST_P(DangerTextTest, AWarningOnlyAtTheThresholds) {
    // The event alone has to create the text, as no frame runs before the check.
    LoseGameCondition::Danger.Raise(GetParam().isDangerous, GetParam().type, GetParam().amount);
    EXPECT_EQ(Texts(*infoParent), GetParam().texts);
}

// A warning needs the exact threshold, 5 moves or 15 seconds: 4 moves brings none, so the
// countdown does not repeat it. Five seconds, the ball limit and an event that is not dangerous
// bring none either.
INSTANTIATE_TEST_SUITE_P(Thresholds, DangerTextTest,
                         ::testing::Values(DangerCase{true, DangerType::RemainingBall, 5, {"LAST 5 MOVES"}},
                                           DangerCase{true, DangerType::RemainingBall, 4, {}},
                                           DangerCase{
                                               true, DangerType::RemainingTime, 15, {"LAST 15 SECONDS"}},
                                           DangerCase{true, DangerType::RemainingTime, 5, {}},
                                           DangerCase{true, DangerType::MaxBall, 5, {}},
                                           DangerCase{false, DangerType::RemainingBall, 5, {}}));

TEST_F(FloatingTextControllerTest, AWarningPopsShrinksAndStays) {
    LoseGameCondition::Danger.Raise(true, DangerType::RemainingBall, 5);
    // Keeps track of the object across the frames, so the last check can tell a text shrunk to
    // nothing from one that was destroyed.
    engine::ObjectRef<engine::GameObject> held(&infoParent->transform().GetChild(0).gameObject());
    engine::GameObject& warning = *held.Get();
    // At 1.2 the text stands at full size; by 3.2 it has shrunk to zero.
    app.RunFor(1.2);
    EXPECT_NEAR(warning.transform().LocalScale().x, 1.0f, 1e-3f);
    app.RunFor(2.0);
    EXPECT_NEAR(warning.transform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(held.IsDestroyed());
}

TEST_F(FloatingTextControllerTest, AWarningAfterTheQuestsAreDoneIsNeverShown) {
    // Set before the event, since the state at the moment of the warning decides. The text object
    // is still created under the parent, so its active flag is checked and not the number of
    // children.
    LevelBehaviour::QuestsFinished = true;
    LoseGameCondition::Danger.Raise(true, DangerType::RemainingBall, 5);
    engine::GameObject& warning = infoParent->transform().GetChild(0).gameObject();
    EXPECT_FALSE(warning.ActiveSelf());
}

TEST_F(FloatingTextControllerTest, TheQuestsDoneText) {
    LevelBehaviour::QuestsCompleted.Raise();
    // The quest text goes to the parent of the warnings, not to that of the combos.
    EXPECT_EQ(Texts(*infoParent), std::vector<std::string>{"QUESTS COMPLETED"});
}

}  // namespace
