#include "app/MainMenuScreens.h"

#include "app/ContentRegistry.h"
#include "app/MainMenuCarousel.h"
#include "engine/GameObject.h"
#include "gameplay/MainMenuPanel.h"
#include "navigation/ContentTypes.h"

namespace {

ContentBase& BuildMainMenu(engine::GameObject& object) {
    MainMenuCarousel::Build(object);
    return object.AddComponent<MainMenuPanel>();
}

}  // namespace

void MainMenuScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Panel, ContentTypes::MainMenuPanel, &BuildMainMenu);
}
