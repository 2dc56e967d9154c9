/*
 * Turns pointer events into a knob position and a control value. Press and drag both go through
 * MoveKnob, which clamps the offset once and uses the result for both outputs.
 */
#include "gameplay/throwing/CustomOnScreenStick.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

glm::vec2 ClampMagnitude(glm::vec2 vector, float maxLength) {
    const float length = glm::length(vector);
    // With a limit of 50, (60, 80) has length 100 and becomes (30, 40); the zero test keeps the
    // division defined.
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

}  // namespace

void CustomOnScreenStick::Start() {
    // Read once as the rest position, to which offsets are added and a release returns.
    m_StartPos = glm::vec3(Knob().AnchoredPosition(), 0.0f);
}

void CustomOnScreenStick::OnPointerDown(engine::ui::PointerEventData& eventData) {
    m_PointerDownPos = ToParentSpace(eventData.position);
    MoveKnob(m_PointerDownPos);
}

void CustomOnScreenStick::OnDrag(engine::ui::PointerEventData& eventData) {
    MoveKnob(ToParentSpace(eventData.position) - m_PointerDownPos);
}

void CustomOnScreenStick::OnPointerUp(engine::ui::PointerEventData&) {
    Knob().SetAnchoredPosition(glm::vec2(m_StartPos));
    SendValueToControl(glm::vec2(0.0f));
}

glm::vec2 CustomOnScreenStick::ToParentSpace(glm::vec2 screenPoint) const {
    for (engine::Transform* parent = transform().Parent(); parent; parent = parent->Parent()) {
        if (const auto* rect = parent->gameObject().GetComponent<engine::ui::RectTransform>())
            return rect->ScreenToLocalPoint(screenPoint);
    }
    return screenPoint;
}

void CustomOnScreenStick::MoveKnob(glm::vec2 offset) {
    const glm::vec2 clamped = ClampMagnitude(offset, m_MovementRange);
    Knob().SetAnchoredPosition(glm::vec2(m_StartPos) + clamped);
    // An offset of (30, 40) with a range of 50 sends (0.6, 0.8); a range of 0 sends (0, 0) instead
    // of dividing by it.
    SendValueToControl(m_MovementRange > 0.0f ? clamped / m_MovementRange : glm::vec2(0.0f));
}

engine::ui::RectTransform& CustomOnScreenStick::Knob() const {
    return engine::ui::RectTransform::Ensure(gameObject());
}
