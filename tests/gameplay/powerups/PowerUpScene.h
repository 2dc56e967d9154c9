/*
 * Sets up the undo, bomb and rainbow buttons in a scene with a scripted ad network and a popup
 * manager, for tests to derive from. SetUp builds the ad scene first and the buttons last; each
 * button is wired by hand and then activated. Clicks come back as events, which the subscriptions
 * collect in uses. Tests move the game on by raising ring events or running the app.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdScene.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/ShopItemType.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/UndoElement.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "navigation/PopupManager.h"

namespace powerups {

class TestPopup : public PopupView {};

// What the buttons have done so far. Undo carries no value and is a plain count; the other two
// keep the specialty sent with each use, so their size is the count.
struct Uses {
    int undo = 0;
    std::vector<BallSpecialty> bomb;
    std::vector<BallSpecialty> rainbow;
};

// The three buttons of the in-game panel over a scripted ad network, with the popups they open.
class PowerUpScene : public ads::AdScene {
protected:
    void SetUp() override {
        ads::AdScene::SetUp();
        popups.BackgroundImage = &Object("Dimmer").AddComponent<engine::ui::Image>();
        BuildConsented();
        undo = &Button<UndoElement>("Undo");
        bomb = &Button<PopOneElement>("Bomb");
        rainbow = &Button<RainbowBallElement>("Rainbow");
    }
    void TearDown() override {
        // These settings are global and outlive the scene, so they are put back here; a test that
        // leaves a gate shut would otherwise block the clicks of the next one.
        GameConfig::Instance().ShopEnabled = true;
        ThrowingBallBehaviour::Creating = false;
        BallBehaviour::isMoving = false;
        BallSortingController::isSorting = false;
        ads::AdScene::TearDown();
    }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return app.GetScene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void AddPopup(const std::string& type) {
        engine::GameObject& object = Object(type);
        object.SetActive(false);
        popups.AddDefinition(type, object.AddComponent<TestPopup>());
    }
    template <typename T>
    T& Button(const std::string& name) {
        engine::GameObject& object = Object(name);
        // Inactive until its references are filled in, so the element is complete when it first
        // becomes active.
        object.SetActive(false);
        T& element = object.template AddComponent<T>();
        element.rewardedButton = &object.AddComponent<engine::ui::Button>();
        element.adImage = &Object("Ad", &object).AddComponent<engine::ui::Image>();
        element.remainingCount = &Object("Count", &object).AddComponent<engine::ui::Text>();
        element.rewardedTrigger = std::make_unique<RewardedAdTrigger>(name);
        // The name doubles as the item name and starts the description, so a sale from the "Bomb"
        // button reads "Bomb" and "Bomb description". Every button is given the PopOne type, so a
        // test on the item type says something about the bomb alone.
        element.SetBuyParams({name, 0, nullptr, name + " description", 0, ShopItemType::PopOne});
        object.SetActive(true);
        return element;
    }
    // Between two throws: the ring has been filled.
    void RingAtRest() { BallSpawnController::RingFilled.Raise(); }
    // The parameters of the popup open now, when they are of that type.
    template <typename Params>
    const Params* Opened() {
        // Gives a popup half a second to open. The result is null when no popup is open or when
        // its parameters are of another type, and the caller does not own it.
        app.RunFor(0.5);
        return dynamic_cast<const Params*>(popups.ActiveParams().get());
    }

    // Made while the fixture is being constructed, which works because the app belongs to a base
    // class and exists by then. SetUp adds the dimmer later.
    PopupManager& popups = Object("Popups").AddComponent<PopupManager>();
    UndoElement* undo = nullptr;
    PopOneElement* bomb = nullptr;
    RainbowBallElement* rainbow = nullptr;

    Uses uses;
    // The subscriptions are declared after uses, so they are destroyed before the record they
    // write to.
    engine::Subscription undoUsed{UndoElement::UndoUsed, [this] { ++uses.undo; }};
    engine::Subscription bombUsed{PopOneElement::PowerUpBallUsed,
                                  [this](BallSpecialty s) { uses.bomb.push_back(s); }};
    engine::Subscription rainbowUsed{RainbowBallElement::PowerUpBallUsed,
                                     [this](BallSpecialty s) { uses.rainbow.push_back(s); }};
};

}  // namespace powerups
