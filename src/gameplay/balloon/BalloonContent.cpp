/*
 * Assembles the bonus balloon's scene objects and wires them into the spawner it returns. Build
 * makes the ground, path, marker, blocker and button first, because the spawner's fields are then
 * pointed at them. BuildBalloon is not called here: it is registered as the template's builder and
 * runs when the spawner instantiates that template. One button serves successive balloons, each of
 * which shows it, moves it and hides it again.
 */
#include "gameplay/balloon/BalloonContent.h"

#include <glm/glm.hpp>
#include <memory>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/PlaneCollider.h"
#include "engine/world/SplinePath.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/BallArt.h"
#include "gameplay/balloon/BalloonSpawnController.h"
#include "gameplay/balloon/MultiplierBalloonBehaviour.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"

namespace {

constexpr glm::vec2 kButtonSize{150.0f, 150.0f};
// Where the balloon enters, as a share of the screen's height.
constexpr float kEntryHeight = 0.8f;
constexpr const char* kVideoReason = "balloonMultiplier";

std::shared_ptr<const engine::Sprite> Picture(const char* name, BallSpecialty look) {
    return engine::Sprite::FromImage(name, BallArt::SpecialBall(look));
}

// Drawn once: the template builds a balloon on every spawn.
void BuildBalloon(engine::GameObject& root) {
    // Function statics are made at the first call and kept, so later balloons share the same two
    // sprites.
    static const std::shared_ptr<const engine::Sprite> free = Picture("BalloonFree", BallSpecialty::Disco);
    static const std::shared_ptr<const engine::Sprite> video =
        Picture("BalloonVideo", BallSpecialty::Rainbow);
    // The picture sits on a child so that it can float in local space while the root follows the
    // flight path.
    engine::GameObject& child = root.GetScene().CreateObject("Balloon", &root.transform());
    engine::SpriteRenderer& renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(free);
    renderer.SetFacesCamera(true);
    MultiplierBalloonBehaviour& balloon = root.AddComponent<MultiplierBalloonBehaviour>();
    balloon._child = &child;
    // The two icons are for the button: the balloon's Initialize picks one of them, while the
    // renderer above keeps the free picture.
    balloon._normalIcon = free;
    balloon._rewardedIcon = video;
}

engine::ui::Button& BuildButton(engine::GameObject& panel, engine::GameObject& blocker) {
    engine::GameObject& object = panel.GetScene().CreateObject("Balloon Button", &panel.transform());
    engine::ui::RectTransform::Ensure(object).SetSizeDelta(kButtonSize);
    object.AddComponent<engine::ui::Image>();
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    engine::GameObject& label = panel.GetScene().CreateObject("Label", &object.transform());
    engine::ui::RectTransform::Ensure(label).SetSizeDelta(kButtonSize);
    engine::ui::Text& text = label.AddComponent<engine::ui::Text>();
    text.SetText("x2");
    text.SetFontSize(48);
    // The label is as large as the button, so it must not take the presses meant for the button's
    // image.
    text.SetRaycastTarget(false);

    MultiplierBalloonElement& element = object.AddComponent<MultiplierBalloonElement>();
    RewardedTriggerPipe pipe;
    pipe.Handlers.push_back(
        std::make_shared<GameRewardedAdTriggerHandler>(engine::ObjectRef<engine::GameObject>(&blocker)));
    element.SetRewardAdTrigger(std::make_unique<RewardedAdTrigger>(kVideoReason, std::move(pipe)));
    // A reference instead of a raw pointer: a click that arrives after the element is gone finds
    // null and does nothing.
    engine::ObjectRef<MultiplierBalloonElement> self(&element);
    button.OnClick.Add([self] {
        if (MultiplierBalloonElement* clicked = self.Get()) clicked->OnClick();
    });
    return button;
}

}  // namespace

BalloonSpawnController& BalloonContent::Build(engine::Scene& scene, engine::GameObject& inGamePanel) {
    // A template already registered under this path is kept, so Build can run again for another
    // scene.
    if (!engine::Resources::FindTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, {"MultiplierBalloon", &BuildBalloon});

    engine::GameObject& ground = scene.CreateObject("Balloon Ground");
    ground.SetLayer(kGroundLayer);
    ground.AddComponent<engine::PlaneCollider>();

    // Across the top of the view, above the ring.
    engine::SplinePath& path = scene.CreateObject("Balloon Path").AddComponent<engine::SplinePath>();
    // Offsets from the path object's position, not world points. The spawner lifts that object to
    // the flight height, so with kFlightHeight 1 the first waypoint ends up at (-1.8, 1, 3).
    path.SetWaypoints({{-1.8f, 0.0f, 3.0f}, {-0.6f, 0.0f, 3.6f}, {0.6f, 0.0f, 3.0f}, {1.8f, 0.0f, 3.6f}});

    engine::GameObject& marker = scene.CreateObject("Balloon Entry", &inGamePanel.transform());
    engine::ui::RectTransform& markerRect = engine::ui::RectTransform::Ensure(marker);
    // Equal minimum and maximum anchors pin the marker to one point of the panel's left edge: on a
    // panel 1000 units high it sits at 800.
    markerRect.SetAnchors({0.0f, kEntryHeight}, {0.0f, kEntryHeight});
    markerRect.SetAnchoredPosition({0.0f, 0.0f});

    // Blocks the screen while a video is asked for.
    engine::GameObject& blocker = scene.CreateObject("Balloon Video Blocker", &inGamePanel.transform());
    engine::ui::RectTransform::Ensure(blocker).Stretch();
    // Fully transparent, so the player sees no change while the blocker is active.
    blocker.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker.SetActive(false);

    engine::ui::Button& button = BuildButton(inGamePanel, blocker);
    // Stays hidden until a balloon's Initialize has placed it and switches it on.
    button.gameObject().SetActive(false);

    engine::GameObject& spawnerObject = scene.CreateObject("Balloon Spawner", &inGamePanel.transform());
    BalloonSpawnController& spawner = spawnerObject.AddComponent<BalloonSpawnController>();
    spawner._baloonTemplate = kTemplatePath;
    spawner._spawnRectPoint = &markerRect;
    spawner._spawnHeight = kFlightHeight;
    // Turns the layer number into a mask: layer 9 gives 1 << 9 = 512, which limits the placement
    // rays to that layer.
    spawner._groundLayer = 1 << kGroundLayer;
    spawner._baloonPath = &path;
    spawner._baloonButton = &button;
    return spawner;
}
