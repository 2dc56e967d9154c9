/*
 * Registers the builder of the main menu panel, which puts the carousel under the panel's object
 * and then links the panel component to the shop's tab.
 */
#include "app/MainMenuScreens.h"

#include "app/ContentRegistry.h"
#include "app/MainMenuCarousel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "gameplay/panels/MainMenuPanel.h"
#include "navigation/ContentTypes.h"

namespace {

ContentBase& BuildMainMenu(engine::GameObject& object) {
    // The carousel comes first, because the lookup below finds the tab by the names given to it
    // there. If the path matches nothing, the shop button is left unset.
    MainMenuCarousel::Build(object);
    MainMenuPanel& panel = object.AddComponent<MainMenuPanel>();
    // The buy popups send the player to the shop through it.
    if (engine::Transform* shopTab = object.transform().Find("Bottom Tab Bar/Shop Tab"))
        panel._shopButton = shopTab->gameObject().GetComponent<engine::ui::Button>();
    return panel;
}

}  // namespace

void MainMenuScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Panel, ContentTypes::MainMenuPanel, &BuildMainMenu);
}
