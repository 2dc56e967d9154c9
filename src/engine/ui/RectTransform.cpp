/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and a size delta, and
 * keeps the Transform's local position in step. Sizes are computed on demand up the parent chain.
 * Positions are stored in the Transform, and Sync shifts them when the anchor reference point has
 * moved, so the anchored position survives parent resizes and anchor changes. Code that reads or
 * writes positions must therefore sync first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace engine::ui {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    // Settles a pending parent change under the old anchors. Otherwise the next Sync would record
    // the new reference without shifting, and the anchored position would change. The other anchor
    // and pivot setters do the same.
    Sync();
    _anchorMin = anchor;
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    Sync();
    _anchorMax = anchor;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Sync();
    _pivot = pivot;
}

// The rectangle then equals the parent's whatever the pivot, because the reference point and the
// rectangle's offset use the same pivot fraction.
void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    _sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// The point, in the parent's local space, from which the anchored position is measured. In a 200
// by 100 parent with a central pivot, anchors at (0, 1) give (-100, 50). Without a parent
// rectangle it is the origin.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const ScreenRect rect = parent->Rect();
    const glm::vec2 size{rect.width, rect.height};
    return glm::vec2(rect.x, rect.y) + size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Sync() const {
    // Ancestors go first, since the local-to-world matrix combines their local positions with this
    // one.
    if (const RectTransform* parent = ParentRect()) parent->Sync();
    const glm::vec2 reference = AnchorReference();
    const Transform* parent = transform().Parent();
    if (_syncedReference && *_syncedReference == reference && _syncedParent == parent) return;
    // The first time, the local position is taken as the anchored position; after a change of
    // parent, the local position the Transform chose stands.
    if (!_syncedReference || _syncedParent == parent) {
        // If a parent's growth moves the reference from 100 to 150, the local position moves by 50
        // and the difference between them stays. On the first call the shift is the whole
        // reference.
        const glm::vec2 shift = reference - _syncedReference.value_or(glm::vec2(0.0f));
        const glm::vec3 local = transform().LocalPosition();
        transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    _syncedReference = reference;
    _syncedParent = parent;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return glm::vec2(transform().LocalPosition()) - *_syncedReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    const glm::vec3 local = transform().LocalPosition();
    const glm::vec2 target = *_syncedReference + position;
    transform().SetLocalPosition({target.x, target.y, local.z});
}

// Solves Size for the delta: a size of 150 in a 200-wide parent with anchors 0 and 1 needs -50. No
// Sync is needed, as the object's own reference doesn't depend on its size delta.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? (axis == 0 ? parent->Rect().width : parent->Rect().height) : 0.0f;
    _sizeDelta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    glm::vec2 parentSize{0.0f};
    if (parent) {
        const ScreenRect rect = parent->Rect();
        parentSize = {rect.width, rect.height};
    }
    // Anchors 0.25 and 0.75 in a parent of 200 with delta 10 give 110; coinciding anchors leave
    // just the delta.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

ScreenRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    // Local space has the pivot at its origin, so a 200 by 100 rectangle with pivot 0.5 starts at
    // (-100, -50).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const glm::mat4 toWorld = LocalToScreenMatrix();
    const ScreenRect r = Rect();
    const glm::vec2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

// An axis-aligned box around the corners, so for a rotated rectangle it covers more than the
// rectangle itself.
ScreenRect RectTransform::ScreenBounds() const {
    const auto corners = WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::mat4 RectTransform::LocalToScreenMatrix() const {
    Sync();
    return transform().LocalToWorldMatrix();
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    return glm::vec2(glm::inverse(LocalToScreenMatrix()) * glm::vec4(screenPoint, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    // Testing in local space keeps the result exact for rotated or scaled rectangles, where
    // ScreenBounds would be too large.
    return Rect().Contains(ScreenToLocalPoint(screenPoint));
}

}  // namespace engine::ui
