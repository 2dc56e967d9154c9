#pragma once

#include <string>

#include "engine/Scene.h"

// Helpers of the tests that run the whole game scene (GameScenePlayer plays it).
namespace game_scene {

// The active component of that type on an object of that name.
template <typename T>
T* FindNamed(const engine::Scene& scene, const std::string& name) {
    for (T* found : scene.FindObjectsOfType<T>())
        if (found->gameObject().Name() == name) return found;
    return nullptr;
}

}  // namespace game_scene
