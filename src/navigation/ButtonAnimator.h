/*
 * Describes a tab button's two end states and the scene objects blended between them. The states
 * are fixed at construction, while the object pointers start null and are filled in from outside.
 */
#pragma once

#include <glm/glm.hpp>

#include "navigation/IAnimatable.h"

namespace engine {
class GameObject;
namespace ui {
class LayoutElement;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// The look of a tab button between its passive and its active state.
class ButtonAnimator : public IAnimatable {
public:
    struct State {
        float Height = 0.0f;
        float MinWidth = 0.0f;
        glm::vec3 TextScale{1.0f};
        bool IconActive = false;
    };

    ButtonAnimator(State initialState, State finalState)
        : _initialState(initialState), _finalState(finalState) {}

    // t is clamped to 0 to 1; the sign of delta picks the icon, and a delta under 0.001 in size
    // changes nothing.
    void Animate(float t, float delta) override;

    engine::ui::LayoutElement* Element = nullptr;
    engine::GameObject* ActiveIcon = nullptr;
    engine::GameObject* InactiveIcon = nullptr;
    engine::ui::RectTransform* ContainerTransform = nullptr;
    engine::ui::RectTransform* ActiveIconTransform = nullptr;
    engine::ui::RectTransform* InactiveIconTransform = nullptr;
    engine::ui::Text* Text = nullptr;

private:
    State _initialState;
    State _finalState;
};
