#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectTransform;

// A scroll view: dragging moves its content inside the viewport (its own rectangle when none is
// set), clamped so the content never leaves an edge of the viewport open. Normalised positions run
// from 0 (content's left or bottom edge at the viewport's) to 1 (right or top edge); a content no
// larger than the viewport reads 0 or 1 by where it sits. Releasing stops the content where it is,
// unless inertia is on: then it flies on at the drag's speed, slowing down, until an edge stops it.
// A press alone does not stop a flight; a new drag takes the content over.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    glm::vec2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(glm::vec2 value);

    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of its speed a flying content keeps after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // The content's speed in viewport units a second, while dragged or flying.
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool Dragging() const { return _dragging; }

    // Raised with the normalised position whenever the scroll view moved its content.
    Event<glm::vec2> ValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min, max;
    };
    // The content's and the viewport's rectangles in the viewport's local space.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move so that no edge of the viewport is left open.
    glm::vec2 ClampOffset() const;
    glm::vec2 PointerInViewport(glm::vec2 screenPoint) const;
    void MoveContent(glm::vec2 anchoredPosition);
    // Zero on an axis where the content stands at an edge it was pushed against.
    glm::vec2 Fly(float deltaTime);
    void TrackDragVelocity();

    ObjectRef<RectTransform> _content;
    ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    bool _inertia = false;
    float _decelerationRate = 0.135f;
    glm::vec2 _velocity{0.0f};
    // The content's positions over the drag's last moments, oldest first, with their times.
    std::vector<std::pair<double, glm::vec2>> _dragSamples;
};

}  // namespace engine::ui
