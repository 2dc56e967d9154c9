#include "app/LevelFlowScreens.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "editor/FakeCursor.h"
#include "engine/GameObject.h"
#include "engine/LoadHooks.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/GameplayMediator.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/balloon/BalloonContent.h"
#include "gameplay/level/LevelContent.h"
#include "gameplay/panels/ConfettiContent.h"
#include "gameplay/panels/DefeatPanel.h"
#include "gameplay/panels/InGamePanel.h"
#include "gameplay/panels/ScoreContent.h"
#include "gameplay/powerups/PowerUpContent.h"
#include "gameplay/score/ScoreController.h"
#include "gameplay/victory/VictoryPanel.h"
#include "navigation/ContentTypes.h"
#include "navigation/NewCarouselSlider.h"

namespace {

constexpr engine::Color kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kCameraHeight = 10.0f;
constexpr float kCameraSize = 5.0f;

// A shaded screen with a card, its title and the button back to the main menu.
template <typename Panel>
ContentBase& BuildEndPanel(engine::GameObject& object, const std::string& title) {
    ScreenWidgets::Fill(ScreenWidgets::Backdrop(object, "Shade"), kShadeColor);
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
    ScoreContent::Build(object);
    ConfettiContent::Build(object);
    PowerUpContent::Build(object);
    BalloonContent::Build(object.GetScene(), object);
    return object.AddComponent<InGamePanel>();
}

// The card with the title, the score, the bonus gauge with its four areas and swinging arrow, and
// the multiply and decline buttons.
ContentBase& BuildVictoryPanel(engine::GameObject& object) {
    ScreenWidgets::Fill(ScreenWidgets::Backdrop(object, "Shade"), kShadeColor);
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {900, 1100});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    VictoryPanel::SceneValues values;
    values.levelText = &ScreenWidgets::Label(ScreenWidgets::Box(card, "Title", {0, 430}, {840, 120}), "", 64);
    values.pointsText =
        &ScreenWidgets::Label(ScreenWidgets::Box(card, "Points", {0, 300}, {840, 120}), "", 96);

    engine::GameObject& gaugeFrame = ScreenWidgets::Box(card, "Gauge", {0, -20}, {640, 340});
    constexpr engine::Color kAreaColors[] = {{0.95f, 0.77f, 0.2f, 1.0f},
                                             {0.3f, 0.65f, 0.95f, 1.0f},
                                             {0.9f, 0.35f, 0.55f, 1.0f},
                                             {0.6f, 0.4f, 0.95f, 1.0f}};
    constexpr const char* kAreaCaptions[] = {"x3", "x5", "x10", "Balls"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& area =
            ScreenWidgets::Box(gaugeFrame, std::string("Area ") + kAreaCaptions[i],
                               {-240.0f + 160.0f * static_cast<float>(i), 110}, {150, 90});
        ScreenWidgets::Fill(area, kAreaColors[i]);
        ScreenWidgets::Label(area, kAreaCaptions[i], 44);
    }
    engine::GameObject& pivot = ScreenWidgets::Box(gaugeFrame, "Arrow Pivot", {0, -130}, {20, 20});
    ScreenWidgets::Fill(ScreenWidgets::Box(pivot, "Arrow", {0, 110}, {24, 220}), ScreenWidgets::kTextColor);
    values.gauge = &pivot.transform();

    values.multiplyButton =
        &ScreenWidgets::TextButton(card, "Multiply Button", "Multiply", {0, -300}, {520, 150});
    // Named as the other end panels' claim button: declining is this panel's way back.
    values.noThanksButton = &ScreenWidgets::TextButton(card, "Claim Button", "No, thanks", {0, -450},
                                                       {400, 110}, ScreenWidgets::kCloseColor);

    // Swallows every touch while a video is asked for.
    engine::GameObject& blocker = ScreenWidgets::Backdrop(object, "Screen Blocker");
    ScreenWidgets::Fill(blocker, kShadeColor);
    blocker.SetActive(false);
    values.rewardedReason = "VictoryPanel";
    values.rewardedPipe.Handlers.push_back(
        std::make_shared<GameRewardedAdTriggerHandler>(engine::ObjectRef<engine::GameObject>(blocker)));

    VictoryPanel& panel = object.AddComponent<VictoryPanel>();
    panel.SetSceneValues(std::move(values));
    return panel;
}

}  // namespace

void LevelFlowScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Panel, ContentTypes::InGamePanel, &BuildInGamePanel);
    registry.Register(ContentKind::Panel, ContentTypes::VictoryPanel, &BuildVictoryPanel);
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
    if (FakeCursor* cursor = scene.FindObjectOfType<FakeCursor>(true)) values.cursor = &cursor->gameObject();
    try {
        values.levelDatas = LevelInfoContainer::LoadAsset();
    } catch (const std::invalid_argument& error) {
        // The game still starts; Play then finds no level and says so.
        engine::Log::Error(fmt::format("The game has no levels to play: {}", error.what()));
    }
    scene.CreateObject("GameController").AddComponent<GameController>().SetSceneValues(std::move(values));
}
