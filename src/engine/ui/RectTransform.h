#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The rectangle of an interface object, beside its Transform: anchors inside the parent's rectangle,
// a pivot, a size delta and the anchored position (the pivot's offset from the anchors). The object's
// Transform stays the truth for where it is: the anchored position is read from and written to its
// local position, so tweens of the local position, scale or rotation move the rectangle too. When
// the parent's rectangle changes, the anchored position is kept. World units of a screen-space
// canvas are screen pixels (origin bottom-left). Moving under another parent keeps the local
// position the Transform gives (the world position, by default).
class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    // Anchors and pivot together, e.g. Stretch() fills the parent.
    void Stretch();

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The size along one axis (0 x, 1 y); with equal anchors this is the size delta.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // In local units, relative to the pivot.
    ScreenRect Rect() const;
    glm::vec2 Size() const;
    // Bottom-left, bottom-right, top-right, top-left, after every scale and rotation above.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Axis-aligned bounds of the world corners: screen pixels for a screen-space canvas.
    ScreenRect ScreenBounds() const;
    // From this rectangle's local units to screen pixels.
    glm::mat4 LocalToScreenMatrix() const;
    // The screen point in this rectangle's local space (relative to the pivot).
    glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    RectTransform* ParentRect() const;

private:
    glm::vec2 AnchorReference() const;
    // Moves the local position when the anchors' place changed since last time.
    void Sync() const;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    mutable std::optional<glm::vec2> _syncedReference;
    mutable const Transform* _syncedParent = nullptr;
};

}  // namespace engine::ui
