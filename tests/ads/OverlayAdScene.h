/*
 * Extends the consented ad scene with an overlay manager and the overlays a rewarded trigger can
 * open, and records what opens and closes. Tests read `shown`, which holds entries such as "open
 * LoadingOverlay" in the order they happened.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/AdScene.h"
#include "ads/ConsentOverlay.h"
#include "engine/ui/Image.h"
#include "navigation/LoadingOverlay.h"
#include "navigation/OverlayManager.h"

namespace ads {

// Adds nothing to the base view; enough for overlays of which only the opening is checked.
class PlainOverlay : public OverlayView {};

// The ad object and the overlay manager with the overlays the trigger's game handler opens.
class OverlayAdScene : public AdScene {
protected:
    void SetUp() override {
        AdScene::SetUp();
        AddOverlay<LoadingOverlay>("LoadingOverlay");
        AddOverlay<PlainOverlay>("NoInternetOverlay");
        AddOverlay<PlainOverlay>("AdsNotReadyOverlay");
        AddOverlay<ConsentOverlay>("ConsentOverlay");
        overlays.BackgroundImage =
            &app.GetScene().CreateObject("Background").AddComponent<engine::ui::Image>();
        BuildConsented();
    }
    template <typename View>
    void AddOverlay(const std::string& contentType) {
        engine::GameObject& object = app.GetScene().CreateObject(contentType);
        // Switched off before the view is added, so the overlay starts out closed.
        object.SetActive(false);
        overlays.AddDefinition(contentType, object.AddComponent<View>());
    }

    // Has to stand before the subscriptions: members are initialised in order of declaration, and
    // `opened` and `closed` attach to this manager's events.
    OverlayManager& overlays = app.GetScene().CreateObject("Overlays").AddComponent<OverlayManager>();
    std::vector<std::string> shown;
    engine::Subscription opened{overlays.Opened,
                                [this](const std::string& type) { shown.push_back("open " + type); }};
    engine::Subscription closed{overlays.Closed,
                                [this](const std::string& type) { shown.push_back("close " + type); }};
};

}  // namespace ads
