/*
 * Follows one PopSelectionButton through its life: Init binds it to a ball and sets its bomb image
 * bobbing, a click passes that ball to the Selected subscribers, and Dispose ends the motion.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/powerups/PopSelectionButton.h"

namespace {

TEST(PopSelectionButton, TheBombBobsFiveUnitsAndAClickNamesTheBall) {
    engine::HeadlessApp app;
    BallBehaviour& ball = app.GetScene().CreateObject("Ball").AddComponent<BallBehaviour>();
    engine::GameObject& object = app.GetScene().CreateObject("Pick");
    PopSelectionButton& pick = object.AddComponent<PopSelectionButton>();
    engine::GameObject& bomb = app.GetScene().CreateObject("Bomb", &object.transform());
    pick._bombImage = &engine::ui::RectTransform::Ensure(bomb);
    // The bob is relative to this height: from 10 it reaches 10 + 5 = 15 after half a second and
    // is back at 10 after a full one. The tolerance of 0.05 allows for the step size.
    bomb.transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    BallBehaviour* selected = nullptr;
    engine::Subscription chosen(PopSelectionButton::Selected,
                                [&selected](BallBehaviour* b) { selected = b; });

    pick.Init(ball);
    app.RunFor(0.5);
    EXPECT_NEAR(bomb.transform().LocalPosition().y, 15.0f, 0.05f);
    app.RunFor(0.5);
    EXPECT_NEAR(bomb.transform().LocalPosition().y, 10.0f, 0.05f);

    pick.OnClick();
    EXPECT_EQ(selected, &ball);
    pick.Dispose();
    // A tween left running would go on moving the bomb after its button is finished with.
    EXPECT_FALSE(engine::Tweens::IsTweening(&bomb));
}

}  // namespace
