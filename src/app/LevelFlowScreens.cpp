#include "app/LevelFlowScreens.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "core/CameraSizeScalerByAspectRatio.h"
#include "editor/FakeCursor.h"
#include "engine/GameObject.h"
#include "engine/LoadHooks.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "gamedata/GameConfig.h"
#include "gameplay/BallArt.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/GameplayMediator.h"
#include "gameplay/GaugeArt.h"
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
// The gauge's band between these radii around the arrow's pivot, in the card's units; the needle reaches
// into the band.
constexpr glm::vec2 kGaugePivot{0, -80};
constexpr float kGaugeInner = 170.0f;
constexpr float kGaugeOuter = 300.0f;
constexpr float kGaugeLabelRadius = 245.0f;
// The needle's square picture, the needle up its middle.
constexpr glm::vec2 kNeedleSize{215.0f, 215.0f};
constexpr engine::Color kAreaColors[] = {{0.95f, 0.77f, 0.2f, 1.0f},
                                         {0.3f, 0.65f, 0.95f, 1.0f},
                                         {0.9f, 0.35f, 0.55f, 1.0f},
                                         {0.6f, 0.4f, 0.95f, 1.0f}};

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

// The bonus gauge: a tile over the angles each area pays for, with its caption, and the arrow
// swinging on its pivot from 105 degrees (left) through the top to -105 (right).
void BuildGauge(engine::GameObject& card, VictoryPanel::SceneValues& values) {
    engine::GameObject& gauge = ScreenWidgets::Box(card, "Gauge", kGaugePivot, {0, 0});
    const auto rainbow =
        engine::Sprite::FromImage("RainbowBall", BallArt::SpecialBall(BallSpecialty::Rainbow));
    const std::vector<BonusArea> areas =
        VictoryPanel::Areas(static_cast<float>(GameConfig::Instance().BonusRainbowBallRewardAmount.Value()));
    for (size_t i = 0; i < areas.size(); ++i) {
        const BonusArea& area = areas[i];
        const bool balls = area.BonusType == BonusType::BallReward;
        const std::string caption = balls ? "Balls" : fmt::format("x{}", area.RewardAmount);
        engine::ui::Image& tile = ScreenWidgets::Icon(
            gauge, "Area " + caption,
            GaugeArt::Tile(area.BonusAreaStart, area.BonusAreaEnd, kGaugeInner / kGaugeOuter, 1.0f), {0, 0},
            glm::vec2(2.0f * kGaugeOuter));
        tile.SetColor(kAreaColors[i % std::size(kAreaColors)]);
        // Upright, in the middle of the tile, beyond the needle's tip.
        const float middle = glm::radians((area.BonusAreaStart + area.BonusAreaEnd) * 0.5f);
        const glm::vec2 place = kGaugeLabelRadius * glm::vec2(-std::sin(middle), std::cos(middle));
        if (balls)
            ScreenWidgets::Icon(tile.gameObject(), "Rainbow Ball", rainbow, place, {80, 80});
        else
            ScreenWidgets::Label(ScreenWidgets::Box(tile.gameObject(), "Caption", place, {120, 70}), caption,
                                 50)
                .SetBold(true);
    }
    engine::GameObject& pivot = ScreenWidgets::Box(gauge, "Arrow Pivot", {0, 0}, {0, 0});
    engine::ui::Image& arrow = ScreenWidgets::Icon(pivot, "Arrow", GaugeArt::Needle(), {0, 0}, kNeedleSize);
    // Turning about the hub at the foot of the needle.
    arrow.Rect()->SetPivot({0.5f, GaugeArt::kHubHeight});
    values.gauge = &pivot.transform();
    // What the rainbow tile gives, beside its picture.
    engine::GameObject& legend = ScreenWidgets::Box(card, "Ball Reward", {0, kGaugePivot.y - 125}, {800, 50});
    ScreenWidgets::Icon(legend, "Rainbow Ball", rainbow, {-260, 0}, {50, 50});
    values.ballRewardText = &ScreenWidgets::Label(legend, "", 34);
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

    BuildGauge(card, values);

    values.multiplyButton =
        &ScreenWidgets::TextButton(card, "Multiply Button", "Multiply", {0, -330}, {520, 150});
    // Named as the other end panels' claim button: declining is this panel's way back.
    values.noThanksButton = &ScreenWidgets::TextButton(card, "Claim Button", "No, thanks", {0, -470},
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
    // A screen narrower than the portrait one sees more above and below, so the ring and its thorns
    // keep their width on it; a wider one sees more at the sides.
    camera.AddComponent<CameraSizeScalerByAspectRatio>().SetModifier(
        [](float difference) { return difference < 0.0f ? kCameraSize / (1.0f + difference) : 0.0f; });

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
