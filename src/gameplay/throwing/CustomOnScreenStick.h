#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/input/OnScreenControl.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class RectTransform;
}

// The game's on-screen stick: a press moves the knob (this object) to the press point, a drag moves
// it by how far the pointer went from the press point, both at most movementRange from its rest
// position; the control receives the knob's offset divided by movementRange, and (0, 0) on release.
class CustomOnScreenStick : public engine::OnScreenControl,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IPointerUpHandler {
public:
    // In the local units of the parent rectangle.
    float movementRange() const { return m_MovementRange; }
    void setMovementRange(float range) { m_MovementRange = range; }
    const std::string& controlPathInternal() const override { return m_ControlPath; }
    void setControlPathInternal(std::string path) { m_ControlPath = std::move(path); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    // The screen point in the local space of the first rectangle from the parent upwards.
    glm::vec2 ToParentSpace(glm::vec2 screenPoint) const;
    // The knob at its rest position plus the offset, at most the movement range away.
    void MoveKnob(glm::vec2 offset);
    engine::ui::RectTransform& Knob() const;

    float m_MovementRange = 50.0f;
    std::string m_ControlPath;
    glm::vec3 m_StartPos{0.0f};
    glm::vec2 m_PointerDownPos{0.0f};
};
