/*
 * Builds three root canvases, one per manager, and fills each with children whose creation order
 * decides what covers what: backgrounds first, then the views, then the fade image. Build only
 * reads the registry, so RegisterOwnContent and every other registration must come before it for
 * their views to exist. The three managers are finally handed to one KorNavigation, which is
 * returned to the caller.
 */
#include "app/NavigationSceneBuilder.h"

#include <string>

#include "app/ContentRegistry.h"
#include "app/EscapeButtonListener.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "navigation/ContentTypes.h"
#include "navigation/KorNavigation.h"
#include "navigation/LoadingOverlay.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"

namespace {

constexpr engine::Color kFadeColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kDimmerColor{0.0f, 0.0f, 0.0f, 0.65f};
constexpr engine::Color kOverlayBackgroundColor{0.0f, 0.0f, 0.0f, 0.5f};

// The manager goes on the same object as its canvas, and is added last, so the later calls can use
// its gameObject() as the parent of that canvas's children.
template <typename Manager>
Manager& ManagerCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& object = scene.CreateObject(name);
    engine::ui::RectTransform::Ensure(object);
    object.AddComponent<engine::ui::CanvasScaler>();
    object.AddComponent<engine::ui::Canvas>().SetSortingOrder(sortingOrder);
    return object.AddComponent<Manager>();
}

// The whole object is switched off, not just the image, so showing it means activating the object;
// the returned reference stays usable meanwhile.
engine::ui::Image& HiddenFullScreenImage(engine::GameObject& parent, const std::string& name,
                                         engine::Color color) {
    engine::GameObject& object = ScreenWidgets::Backdrop(parent, name);
    engine::ui::Image& image = ScreenWidgets::Fill(object, color);
    object.SetActive(false);
    return image;
}

ContentBase& BuildLoadingOverlay(engine::GameObject& object) {
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, {600, 220});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ScreenWidgets::Label(card, "Loading...", 64);
    return object.AddComponent<LoadingOverlay>();
}

}  // namespace

void NavigationSceneBuilder::RegisterOwnContent(ContentRegistry& registry) {
    registry.Register(ContentKind::Overlay, ContentTypes::LoadingOverlay, &BuildLoadingOverlay);
}

KorNavigation& NavigationSceneBuilder::Build(engine::Scene& scene, const ContentRegistry& registry) {
    // Lasts until Build returns, so every object created below belongs to the one batch.
    engine::Scene::BatchScope batch(scene);
    auto& panels = ManagerCanvas<PanelManager>(scene, "Panels", kPanelsSortingOrder);
    auto& popups = ManagerCanvas<PopupManager>(scene, "Popups", kPopupsSortingOrder);
    auto& overlays = ManagerCanvas<OverlayManager>(scene, "Overlays", kOverlaysSortingOrder);

    // Behind the views of its canvas: the dimmer, the touch blocker (over the panels, under the
    // popups) and the overlay background.
    popups.BackgroundImage = &HiddenFullScreenImage(popups.gameObject(), "Dimmer", kDimmerColor);
    // Zero alpha: nothing is seen, but the image still covers the screen as a target for touches.
    // It is made after the dimmer and so lies over it.
    engine::ui::Image& blocker =
        HiddenFullScreenImage(popups.gameObject(), "Raycast Blocker", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    popups.PopupRaycastBlocker = &blocker.gameObject();
    overlays.BackgroundImage =
        &HiddenFullScreenImage(overlays.gameObject(), "Background", kOverlayBackgroundColor);

    // Must stay between the images above and the fade image below, or the views would land on the
    // wrong side of them.
    registry.BuildViews(panels, popups, overlays);

    // Over the views of its canvas: the cross-fade image.
    panels.FadeInOutBackgroundImage = &HiddenFullScreenImage(panels.gameObject(), "Fade Image", kFadeColor);

    scene.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::GameObject& root = scene.CreateObject("Navigation");
    root.AddComponent<EscapeButtonListener>();
    KorNavigation& navigation = root.AddComponent<KorNavigation>();
    navigation.PanelManager = &panels;
    navigation.PopupManager = &popups;
    navigation.OverlayManager = &overlays;
    return navigation;
}
