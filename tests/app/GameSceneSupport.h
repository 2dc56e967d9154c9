#pragma once

#include <string>

#include "app/GameScene.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "gameplay/GameController.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PanelView.h"
#include "platform/Preferences.h"

// Helpers of the tests that run the whole game scene.
namespace game_scene {

// Loads the game scene on its built-in settings and runs it to the main menu; false when start-up
// never finished.
inline bool Start(engine::HeadlessApp& app) {
    platform::Preferences::SetString("settings", "{}");
    GameScene::Load(app.GetEngine());
    const bool started = app.RunUntil([] { return GameController::IsInitialized; }, 5.0);
    app.RunFor(2.0);
    return started;
}

// The content type of the panel on screen; empty when none.
inline std::string ActivePanel() {
    PanelView* view = Nav::Panel()->ActivePanelView();
    return view ? view->ContentType : std::string();
}

// The active component of that type on an object of that name.
template <typename T>
T* FindNamed(const engine::Scene& scene, const std::string& name) {
    for (T* found : scene.FindObjectsOfType<T>())
        if (found->gameObject().Name() == name) return found;
    return nullptr;
}

}  // namespace game_scene
