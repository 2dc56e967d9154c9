#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "navigation/LoadingOverlay.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "support/LogCapture.h"

namespace screens {

// A panel as the game's panels close: deactivate, then report.
template <int N>
class TestPanel : public PanelView {
public:
    void Close() override {
        gameObject().SetActive(false);
        OnClosed();
    }
};

template <int N>
class TestPopup : public PopupView {};

class TestOverlay : public OverlayView {};

// The three managers with their images and a few views, on a headless engine whose frames are one
// fixed step (0.02 s) each.
class ScreenScene : public ::testing::Test {
protected:
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    engine::GameObject& Object(const std::string& name, bool active = true) {
        engine::GameObject& object = app.GetScene().CreateObject(name);
        object.SetActive(active);
        return object;
    }
    engine::ui::Image& HiddenImage(const std::string& name) {
        return Object(name, false).AddComponent<engine::ui::Image>();
    }
    template <typename View>
    View& AddView(ContentManagerBase& manager, const std::string& contentType) {
        View& view = Object(contentType, false).AddComponent<View>();
        manager.AddDefinition(contentType, view);
        return view;
    }
    template <typename View>
    View& AddPopupWithCloseButton(const std::string& contentType) {
        View& view = AddView<View>(popups, contentType);
        engine::GameObject& button = app.GetScene().CreateObject("Close", &view.transform());
        view.CloseButton = &button.AddComponent<engine::ui::Button>();
        return view;
    }
    // Time since the engine started, as the real-time transitions count it.
    static double Now() { return engine::Time::UnscaledTime(); }

    test::LogCapture log;
    engine::HeadlessApp app;
    PanelManager& panels = Object("Panels").AddComponent<PanelManager>();
    PopupManager& popups = Object("Popups").AddComponent<PopupManager>();
    OverlayManager& overlays = Object("Overlays").AddComponent<OverlayManager>();
    engine::ui::Image& fade = HiddenImage("Fade");
    engine::ui::Image& dimmer = HiddenImage("Dimmer");
    engine::GameObject& blocker = Object("Blocker", false);
    engine::ui::Image& overlayBackground = HiddenImage("OverlayBackground");
    LoadingOverlay& loading = AddView<LoadingOverlay>(overlays, "LoadingOverlay");
    TestOverlay& noInternet = AddView<TestOverlay>(overlays, "NoInternetOverlay");

    // Wires the images into the managers; call after adding the views, then the first frame starts them.
    void StartScene() {
        panels.FadeInOutBackgroundImage = &fade;
        popups.BackgroundImage = &dimmer;
        popups.PopupRaycastBlocker = &blocker;
        overlays.BackgroundImage = &overlayBackground;
        app.Step();
    }
    // Changes to the panel and steps until it reports itself opened.
    void OpenPanel(const std::string& contentType) {
        panels.ChangePanel(contentType);
        ASSERT_TRUE(
            app.RunUntil([&] { return !panelsOpened.empty() && panelsOpened.back() == contentType; }, 2.0))
            << contentType;
    }

    std::vector<std::string> panelsOpened;
    engine::Subscription panelOpened{panels.Opened,
                                     [this](const std::string& t) { panelsOpened.push_back(t); }};
};

}  // namespace screens
