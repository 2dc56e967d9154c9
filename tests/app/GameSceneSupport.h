#pragma once

#include <string>

#include "app/GameScenePlayer.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"

// Helpers of the tests that run the whole game scene.
namespace game_scene {

// Loads the game scene on its built-in settings and runs it to the main menu; false when start-up
// never finished.
inline bool Start(engine::HeadlessApp& app) {
    return GameScenePlayer(app).Start();
}

// The content type of the panel on screen; empty when none.
inline std::string ActivePanel() {
    return GameScenePlayer::ActivePanel();
}

// The active component of that type on an object of that name.
template <typename T>
T* FindNamed(const engine::Scene& scene, const std::string& name) {
    for (T* found : scene.FindObjectsOfType<T>())
        if (found->gameObject().Name() == name) return found;
    return nullptr;
}

}  // namespace game_scene
