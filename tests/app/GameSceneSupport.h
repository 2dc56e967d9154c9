#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

// Helpers of the tests that run the whole game scene (GameScenePlayer plays it).
namespace game_scene {

// The active component of that type on an object of that name.
template <typename T>
T* FindNamed(const engine::Scene& scene, const std::string& name) {
    for (T* found : scene.FindObjectsOfType<T>())
        if (found->gameObject().Name() == name) return found;
    return nullptr;
}

// The interface object of that name, shown or not; a test failure and a new empty object when
// there is none.
inline engine::GameObject& NamedObject(engine::Scene& scene, const std::string& name) {
    for (engine::ui::RectTransform* rect : scene.FindObjectsOfType<engine::ui::RectTransform>(true))
        if (rect->gameObject().Name() == name) return rect->gameObject();
    ADD_FAILURE() << "no " << name;
    return scene.CreateObject(name);
}

}  // namespace game_scene
