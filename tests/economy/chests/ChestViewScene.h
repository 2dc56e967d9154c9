/*
 * Adds the visible side to the chest controllers: a menu panel, the chest popup with its tile
 * template, and chest buttons built on request. The popup is wired in the constructor, while tests
 * make buttons with ActiveButton and start everything through StartOnTheMenu. The helpers then
 * press buttons, wait in simulated time for the popup to come or go, and turn the widgets into
 * plain strings and sprites to compare.
 */
#pragma once

#include <string>
#include <vector>

#include "ChestScene.h"
#include "economy/chests/ChestButtonElement.h"
#include "economy/chests/ChestRewardIndicator.h"
#include "economy/chests/ChestRewardPopup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/level/LevelContent.h"
#include "navigation/ContentTypes.h"

namespace chests {

// The chest controllers with a main menu, the chest popup and the catalogue of icons it shows.
class ChestViewScene : public ChestScene {
protected:
    // A chest button, built inactive: activate it to start it.
    struct Button {
        // Plain pointers to objects in the app's scene, so copying a Button refers to the same
        // widgets.
        ChestButtonElement* element = nullptr;
        engine::GameObject* container = nullptr;
        engine::GameObject* progress = nullptr;
        engine::GameObject* open = nullptr;
        engine::ui::Image* fill = nullptr;
        engine::ui::Text* text = nullptr;
        engine::ui::Button* openButton = nullptr;

        // The bar's text, "open" for the open button, or "" when hidden.
        std::string Shown() const {
            // The container is asked first, so an open view inside a hidden container still counts
            // as hidden.
            if (!container->ActiveSelf()) return "";
            return open->ActiveSelf() ? "open" : text->GetText();
        }
    };

    // The body runs after the member initializers, so the popup and the tile template exist when
    // BuildPopup wires them, and the pointers it stores are not reset to null afterwards.
    ChestViewScene() {
        LevelContent::Register();
        LevelContent::FillCatalogue(Object("Database").AddComponent<DatabaseController>());
        BuildPopup();
    }

    Button AddButton(RewardChestType type) {
        Button button;
        // The holder stays inactive while its parts are made, so the element has its scene values
        // before it is activated.
        engine::GameObject& holder = Object("Chest", false);
        button.container = &Child(holder, "Container");
        button.progress = &Child(*button.container, "Progress");
        button.fill = &Child(*button.progress, "Fill").AddComponent<engine::ui::Image>();
        button.text = &Child(*button.progress, "Text").AddComponent<engine::ui::Text>();
        button.open = &Child(*button.container, "Open");
        button.openButton = &Child(*button.open, "Open Button").AddComponent<engine::ui::Button>();
        button.element = &holder.AddComponent<ChestButtonElement>();
        button.element->SetSceneValues({.rewardChestType = type,
                                        .elementContainer = button.container,
                                        .progressContainer = button.progress,
                                        .openButtonContainer = button.open,
                                        .progressFillArea = button.fill,
                                        .progressText = button.text,
                                        .openButton = button.openButton});
        return button;
    }

    Button ActiveButton(RewardChestType type) {
        Button button = AddButton(type);
        button.element->gameObject().SetActive(true);
        return button;
    }
    // The delay of under 0.8 seconds and the 1.5 seconds of animation fit well within the 4
    // seconds; false means the button never offered the chest.
    bool BecomesReady(const Button& button) {
        return app.RunUntil([&button] { return button.Shown() == "open"; }, 4.0);
    }
    // Presses the ready chest, opens it in its popup and presses the claim, which closes the popup.
    bool Claim(const Button& button) {
        button.openButton->OnClick.Raise();
        // False when the popup did not open in time, in which case nothing is claimed.
        if (!PopupOpen()) return false;
        popup.OnOpenButtonClicked();
        // The items are listed a frame after the opening, so the claim waits for them. On return
        // the popup may still be closing; PopupGone waits for that.
        app.Step(2);
        popup.OnClaimButtonClicked();
        return true;
    }

    // The controllers and the menu on screen.
    void StartOnTheMenu(const nlohmann::json& settings = RewardsOn()) {
        Start(settings);
        OpenPanel(ContentTypes::MainMenuPanel);
    }
    // The bar's number so far, each time it changed, from now on.
    void WatchTheBar(const Button& button) {
        // The callback outlives this call, so it captures the text widget's pointer and not the
        // caller's Button.
        engine::ui::Text* text = button.text;
        barTexts.clear();
        // Samples the text on each update and skips repeats of the last one, so 40/40 held for
        // many frames is one element. The first element comes with the next update, not with this
        // call.
        barChanged = engine::Subscription(engine::Engine::Current()->Updated, [this, text] {
            if (barTexts.empty() || barTexts.back() != text->GetText()) barTexts.push_back(text->GetText());
        });
    }
    bool PopupOpen() {
        return app.RunUntil(
            [this] { return popups.CompareActiveContentType(ContentTypes::ChestRewardPopup); }, 2.0);
    }
    // True once no popup at all is active, whichever one was open before.
    bool PopupGone() {
        return app.RunUntil([this] { return popups.ActiveView() == nullptr; }, 2.0);
    }
    // The amount texts of the tiles shown, "-" for a hidden one.
    std::vector<std::string> Tiles() const {
        std::vector<std::string> texts;
        // The true argument takes in inactive texts, without which a hidden amount would be
        // missing instead of giving "-".
        for (engine::ui::Text* text : rewardContainer->GetComponentsInChildren<engine::ui::Text>(true))
            texts.push_back(text->gameObject().ActiveSelf() ? text->GetText() : "-");
        return texts;
    }
    // One sprite per tile in the order of Tiles, null where the item has no icon.
    std::vector<std::shared_ptr<const engine::Sprite>> TileIcons() const {
        std::vector<std::shared_ptr<const engine::Sprite>> icons;
        for (engine::ui::Image* image : rewardContainer->GetComponentsInChildren<engine::ui::Image>(true))
            icons.push_back(image->GetSprite());
        return icons;
    }

    screens::TestPanel<0>& menu = AddView<screens::TestPanel<0>>(panels, ContentTypes::MainMenuPanel);
    ChestRewardPopup& popup = AddPopupWithCloseButton<ChestRewardPopup>(ContentTypes::ChestRewardPopup);
    engine::ui::Image* chestImage = nullptr;
    engine::GameObject* rewardContainer = nullptr;
    engine::ui::Button* openChest = nullptr;
    engine::ui::Button* claimChest = nullptr;
    std::vector<std::string> barTexts;
    // Declared after barTexts and so destroyed before it, since the callback writes to that
    // vector.
    engine::Subscription barChanged;

private:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return app.GetScene().CreateObject(name, &parent.transform());
    }
    // Static because the template takes its plain address; without a fixture to ask, it reaches
    // the scene through the tile. One image and one text per tile keep Tiles and TileIcons in step
    // with the items.
    static void BuildTile(engine::GameObject& tile) {
        engine::GameObject& icon = tile.GetScene().CreateObject("Icon", &tile.transform());
        engine::GameObject& amount = tile.GetScene().CreateObject("Amount", &tile.transform());
        tile.AddComponent<ChestRewardIndicator>().SetSceneValues(&icon.AddComponent<engine::ui::Image>(),
                                                                 &amount.AddComponent<engine::ui::Text>());
    }
    void BuildPopup() {
        engine::GameObject& view = popup.gameObject();
        chestImage = &Child(view, "Chest").AddComponent<engine::ui::Image>();
        rewardContainer = &Child(view, "Rewards");
        openChest = &Child(view, "Open").AddComponent<engine::ui::Button>();
        claimChest = &Child(view, "Claim").AddComponent<engine::ui::Button>();
        popup.SetSceneValues({chestImage, rewardContainer, &tile, openChest, claimChest});
    }

    engine::ObjectTemplate tile{"Tile", &BuildTile};
};

}  // namespace chests
