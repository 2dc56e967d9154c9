/*
 * Builds the power-up buttons into an in-game panel and checks that they show the stored free uses
 * and that a click spends one. Control runs from PlayerData through the built buttons to the
 * UndoUsed event and back to the count on the button.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/UndoElement.h"
#include "gameplay/powerups/PowerUpContent.h"
#include "gameplay/ring/BallSpawnController.h"

namespace {

TEST(PowerUpContent, TheButtonsShowTheirCountsAndSpendAUse) {
    engine::HeadlessApp app;
    engine::GameObject& panel = app.GetScene().CreateObject("In-Game Panel");
    // The panel stays inactive while its content is built, so the buttons come to life together,
    // with the free uses already set.
    panel.SetActive(false);
    engine::ui::RectTransform::Ensure(panel);
    panel.AddComponent<engine::ui::Canvas>();
    PlayerData::SetUndoFreeUsages(2);
    PlayerData::SetPopOneFreeUsages(0);
    const PowerUpContent::Buttons buttons = PowerUpContent::Build(panel);
    panel.SetActive(true);
    app.Step();
    EXPECT_EQ(buttons.undo.remainingCount->GetText(), "2");
    // No free uses left: the button shows a plus instead of "0".
    EXPECT_EQ(buttons.bomb.remainingCount->GetText(), "+");

    int undos = 0;
    engine::Subscription used(UndoElement::UndoUsed, [&undos] { ++undos; });
    // The buttons ignore clicks until the ring has been filled, so without this event the click
    // below would spend nothing.
    BallSpawnController::RingFilled.Raise();
    buttons.undo.rewardedButton->Click();

    EXPECT_EQ(undos, 1);
    EXPECT_EQ(buttons.undo.remainingCount->GetText(), "1");
}

}  // namespace
