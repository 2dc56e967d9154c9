/*
 * Replaces the previewed ball with one newly made from the given record, then centres it under
 * this object and moves it to the preview layer.
 */
#include "editor/BallPreviewBehaviour.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/world/Layers.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallFactoryContainer.h"

void BallPreviewBehaviour::Toggle(bool shown) {
    gameObject().SetActive(shown);
}

void BallPreviewBehaviour::UpdateState(BallState& state) {
    if (BallBehaviour* previous = _ball.Get()) engine::Destroy(&previous->gameObject());
    // Cleared before the attempt, so that after a failed creation Ball() gives null and not the
    // destroyed ball.
    _ball.Reset();
    BallBehaviour* ball = nullptr;
    try {
        ball = BallFactoryContainer::GetObjectFactory().Create(&state);
    } catch (const std::runtime_error& error) {
        // A kind without a ball of its own (Empty while it is being chosen) shows nothing.
        engine::Log::Warning(std::string("The ball preview shows nothing: ") + error.what());
        // Only runtime errors end up here; other exceptions pass on to the caller.
        return;
    }
    _ball = ball;
    ball->transform().SetParent(&transform(), false);
    ball->transform().SetLocalPosition(glm::vec3(0.0f));
    const int layer = engine::Layers::NameToLayer(kLayerName);
    // Walks the whole hierarchy with a stack, as the layer is set object by object: a ball with
    // two children, one of which has a child, takes four rounds.
    std::vector<engine::GameObject*> pending{&ball->gameObject()};
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        object->SetLayer(layer);
        for (std::size_t i = 0; i < object->transform().ChildCount(); ++i)
            pending.push_back(&object->transform().GetChild(i).gameObject());
    }
}
