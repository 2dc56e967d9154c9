#include "app/LevelFlowScreens.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/LoadHooks.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/DefeatPanel.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/GameplayMediator.h"
#include "gameplay/InGamePanel.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/ScoreController.h"
#include "gameplay/VictoryPanel.h"
#include "gameplay/balloon/BalloonContent.h"
#include "gameplay/level/LevelContent.h"
#include "gameplay/powerups/PowerUpContent.h"
#include "navigation/ContentTypes.h"
#include "navigation/NewCarouselSlider.h"

namespace {

constexpr engine::Color kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kCameraHeight = 10.0f;
constexpr float kCameraSize = 5.0f;

// A shaded screen with a card, its title and the button back to the main menu.
template <typename Panel>
ContentBase& BuildEndPanel(engine::GameObject& object, const std::string& title) {
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(object, "Shade"), kShadeColor);
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {860, 700});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ScreenWidgets::Label(ScreenWidgets::Box(card, "Title", {0, 180}, {760, 160}), title, 80);
    engine::ui::Button& claim =
        ScreenWidgets::TextButton(card, "Claim Button", "Continue", {0, -180}, {500, 150});
    Panel& panel = object.AddComponent<Panel>();
    engine::ObjectRef<Panel> self(panel);
    claim.OnClick.Add([self] {
        if (Panel* view = self.Get()) view->ClaimButtonClicked();
    });
    return panel;
}

// Nothing of its own covers the ring: the level object brings its quests, counter and thorns. The
// score, the power-up buttons and the balloon live here, so they are enabled anew with every level.
ContentBase& BuildInGamePanel(engine::GameObject& object) {
    object.GetScene().CreateObject("Score", &object.transform()).AddComponent<ScoreController>();
    PowerUpContent::Build(object);
    BalloonContent::Build(object.GetScene(), object);
    return object.AddComponent<InGamePanel>();
}

}  // namespace

void LevelFlowScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Panel, ContentTypes::InGamePanel, &BuildInGamePanel);
    registry.Register(ContentKind::Panel, ContentTypes::VictoryPanel,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildEndPanel<VictoryPanel>(object, "Level completed!");
                      });
    registry.Register(ContentKind::Panel, ContentTypes::DefeatPanel,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildEndPanel<DefeatPanel>(object, "Level failed");
                      });
}

void LevelFlowScreens::RegisterLoadHooks() {
    LevelContent::Register();
    engine::LoadHooks::Add(engine::LoadPhase::AfterSceneLoad, "GameplayMediator",
                           [] { GameplayMediator::Initialize(); });
}

void LevelFlowScreens::Build(engine::Scene& scene) {
    engine::GameObject& gameplay = scene.CreateObject("Gameplay");
    LevelContent::FillCatalogue(gameplay.AddComponent<DatabaseController>());
    gameplay.AddComponent<GameStateController>();

    engine::GameObject& camera = scene.CreateObject("Level Camera");
    camera.transform().SetPosition({0.0f, kCameraHeight, 0.0f});
    // Looks down on the ring, with the forward axis (angle 0) up the screen.
    camera.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    engine::Camera& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographic(true);
    lens.SetOrthographicSize(kCameraSize);

    GameController::SceneValues values;
    values.slider = scene.FindObjectOfType<NewCarouselSlider>(true);
    values.levelDatas = LevelInfoContainer::LoadAsset();
    scene.CreateObject("GameController").AddComponent<GameController>().SetSceneValues(std::move(values));
}
