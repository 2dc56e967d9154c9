/*
 * Scrolls by changing the content's anchored position, with MoveContent as the single place that
 * clamps it and raises ValueChanged. A drag moves the content relative to where both pointer and
 * content started, while LateUpdate measures its speed if inertia is on. After the release
 * LateUpdate spends that speed through Fly, and otherwise clamps the content again where it
 * stands. Bounds are measured afresh in the viewport's local space on each use, so resizing needs
 * no notification.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const ScreenRect r = Viewport()->Rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Needs a content; callers check for one. The world corners are passed on as screen points, which
// relies on a canvas whose world units are screen pixels.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* viewport = Viewport();
    const RectTransform* content = _content.Get();
    Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : content->WorldCorners()) {
        const glm::vec2 local = viewport->ScreenToLocalPoint(glm::vec2(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // A content smaller than the viewport counts as the viewport's size, placed by its pivot.
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (view.max[axis] - view.min[axis]) - (bounds.max[axis] - bounds.min[axis]);
        if (excess <= 0) continue;
        // A content 100 tall with pivot 1 at the top of a 300 tall viewport spans 200 to 300. The
        // excess is 200 and the shift -100, so the centre moves from 250 to 150 and the bounds
        // become 0 to 300: it may rest at the top without being pulled away.
        const float shift = -excess * (content->Pivot()[axis] - 0.5f);
        const float center = (bounds.min[axis] + bounds.max[axis]) * 0.5f + shift;
        const float half = (view.max[axis] - view.min[axis]) * 0.5f;
        bounds.min[axis] = center - half;
        bounds.max[axis] = center + half;
    }
    return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!_content) return 0.0f;
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = (content.max[axis] - content.min[axis]) - (view.max[axis] - view.min[axis]);
    // With almost nothing hidden the division would blow up, so the answer is just 0 or 1.
    if (hidden <= 0.001f) return view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / hidden;
}

// With 600 hidden and the view starting at 0, a value of 0.25 wants the content's minimum at -150;
// from -600 the content moves by 450. Values outside 0 to 1 are clamped by MoveContent on enabled
// axes. A running flight is not stopped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Bounds bounds = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    position[axis] += wantedMin - bounds.min[axis];
    MoveContent(position);
}

// Each axis moves by itself, so one call can raise ValueChanged twice.
void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// ContentBounds is at least as large as the view, so beyond rounding only one side of an axis can
// be open. For a view of 0 to 400, content from -700 to 300 gives an offset of 100. The tolerance
// keeps rounding errors from causing tiny moves.
glm::vec2 ScrollRect::ClampOffset() const {
    glm::vec2 offset{0.0f};
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float minOffset = view.min[axis] - content.min[axis];
        const float maxOffset = view.max[axis] - content.max[axis];
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::PointerInViewport(glm::vec2 screenPoint) const {
    return Viewport()->ScreenToLocalPoint(screenPoint);
}

void ScrollRect::MoveContent(glm::vec2 anchoredPosition) {
    RectTransform* content = _content.Get();
    const glm::vec2 before = content->AnchoredPosition();
    // Moved first and corrected after, because ClampOffset measures the content where it actually
    // stands.
    content->SetAnchoredPosition(anchoredPosition);
    const glm::vec2 offset = ClampOffset();
    if (offset != glm::vec2(0.0f)) content->SetAnchoredPosition(anchoredPosition + offset);
    // Compared after clamping, so pushing against an edge raises nothing.
    if (content->AnchoredPosition() != before) ValueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollRect::Fly(float deltaTime) {
    // The power of the frame time makes slowing independent of the frame rate: two frames of 0.01
    // seconds brake as much as one of 0.02. Speeds below 1 are cut to 0, as the decay alone would
    // never quite end.
    glm::vec2 velocity = _velocity * std::pow(_decelerationRate, deltaTime);
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis)
        if (!enabled[axis] || std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
    if (velocity == glm::vec2(0.0f)) return velocity;
    const glm::vec2 wanted = _content->AnchoredPosition() + velocity * deltaTime;
    MoveContent(wanted);
    // Falling short of the wanted position means that clamping held the content at an edge.
    const glm::vec2 reached = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(reached[axis] - wanted[axis]) > 0.001f) velocity[axis] = 0.0f;
    return velocity;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    // From the press, so the content stays under the finger that crossed the drag threshold.
    _pointerStart = PointerInViewport(eventData.pressPosition);
    _contentStart = _content->AnchoredPosition();
    // Samples of an earlier drag would distort this one's speed.
    _dragSamples.clear();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    // Measured from the drag's start rather than the last event, so after overshooting an edge the
    // pointer must come back to where it met the edge before the content follows.
    const glm::vec2 delta = PointerInViewport(eventData.position) - _pointerStart;
    glm::vec2 position = _content->AnchoredPosition();
    if (_horizontal) position.x = _contentStart.x + delta.x;
    if (_vertical) position.y = _contentStart.y + delta.y;
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
    // With inertia on, the speed last measured in LateUpdate stays and starts the flight.
    if (!_inertia) _velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    if (!_dragging && _velocity != glm::vec2(0.0f) && deltaTime > 0.0f)
        _velocity = Fly(deltaTime);
    else
        MoveContent(_content->AnchoredPosition());
    // Sampled after the move and on every frame of the drag, so a still finger adds equal
    // positions and brings the speed down.
    if (_dragging && _inertia) TrackDragVelocity();
}

void ScrollRect::TrackDragVelocity() {
    // Over the last tenth of a second: a finger held still before the release throws nothing.
    constexpr double kWindowSeconds = 0.1;
    const double now = Time::UnscaledTime();
    _dragSamples.emplace_back(now, _content->AnchoredPosition());
    // Keeps the newest sample that is at least the window old as the base. With samples at 0,
    // 0.06, 0.12 and 0.18 seconds the first is dropped, and 30 units moved since 0.06 give 250
    // units a second.
    while (_dragSamples.size() > 2 && now - _dragSamples[1].first >= kWindowSeconds)
        _dragSamples.erase(_dragSamples.begin());
    const auto& [since, from] = _dragSamples.front();
    // Zero for a drag's first sample, which therefore gives no speed.
    const double elapsed = now - since;
    _velocity =
        elapsed > 0.0 ? (_dragSamples.back().second - from) / static_cast<float>(elapsed) : glm::vec2(0.0f);
}

}  // namespace engine::ui
