#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A tab button of the skin shop, drawn active or passive.
class SkinShopTabButtonElement : public engine::Component {
public:
    static constexpr float PassiveScale = 0.9f;

    // Set with the scene.
    engine::ObjectRef<engine::GameObject> _activeIndicatorImage;
    engine::ObjectRef<engine::GameObject> _passiveIndicatorImage;

    void ActivateButton();
    void DeactivateButton();

private:
    void Show(bool active, float scale);
};
