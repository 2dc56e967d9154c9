/*
 * Measures children and distributes a rectangle's space among them, one axis at a time. Along the
 * group's direction sizes add up; across it the largest child decides. Sizes supplies the totals
 * that ApplyAxis compares with the actual size to choose between shrinking, aligning and
 * expanding. Measuring recurses through SizesOf into nested groups, while placing touches direct
 * children alone.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Starts from the object's own enabled group, then lets an enabled LayoutElement override each
// value that is set (zero or more). Preferred is finally raised to the minimum, since the
// interpolation in ApplyAxis expects that order.
LayoutSizes LayoutGroup::SizesOf(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    const LayoutGroup* group = rect.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) sizes = group->Sizes(axis);
    const LayoutElement* element = rect.GetComponent<LayoutElement>();
    if (element && element->Enabled()) {
        if (element->Min(axis) >= 0) sizes.min = element->Min(axis);
        if (element->Preferred(axis) >= 0) sizes.preferred = element->Preferred(axis);
        if (element->Flexible(axis) >= 0) sizes.flexible = element->Flexible(axis);
    }
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const Transform& t = transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        auto* rect = child.GetComponent<RectTransform>();
        const auto* element = child.GetComponent<LayoutElement>();
        // A disabled LayoutElement can't exclude its child. Sizes and ApplyAxis both use this
        // list, so skipped children take neither room nor spacing.
        if (!rect || !child.ActiveSelf() || (element && element->Enabled() && element->IgnoreLayout()))
            continue;
        children.push_back(rect);
    }
    return children;
}

LayoutSizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (_controlSize[axis]) {
        sizes = SizesOf(child, axis);
    } else {
        // Without child control the current size delta is both minimum and preferred, so the
        // child's cell can't shrink below it.
        sizes.min = sizes.preferred = child.SizeDelta()[axis];
    }
    // Force expand gives a child at least one share of the surplus, even with no flexibility of
    // its own.
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float LayoutGroup::PaddingOn(int axis) const {
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

LayoutSizes LayoutGroup::Sizes(int axis) const {
    const float padding = PaddingOn(axis);
    // True when the axis runs across the group's direction: height for a row, width for a column.
    const bool across = _vertical != (axis == 1);
    LayoutSizes total{padding, padding, 0};
    const std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(s.min + padding, total.min);
            total.preferred = std::max(s.preferred + padding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + _spacing;
            total.preferred += s.preferred + _spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds spacing after each child, so one is taken back. Three children of 50 with
    // spacing 10 and total padding 20 give 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

// Relies on TextAnchor running row by row in threes: value 5 gives 2 * 0.5 = 1 horizontally
// (right) and 1 * 0.5 vertically (middle).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float available = GetComponent<RectTransform>()->Size()[axis];
    // For 300 available, 200 required and padding 10 on both sides, 80 is left; centred content
    // starts at 10 + 40 = 50.
    const float surplus = available - (requiredWithoutPadding + PaddingOn(axis));
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

namespace {

// pos is measured from the parent's top-left corner, rightwards or downwards.
void PlaceAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on one point the parent adds nothing to the size, so the size delta is the
    // size. This must precede reading the anchored position, which is relative to the anchors.
    child.SetAnchors({0, 1}, {0, 1});
    glm::vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    glm::vec2 anchored = child.AnchoredPosition();
    // Moves from the near edge to the pivot and flips y, which grows upwards. Position 20, size 40
    // and pivot 0.5 give x = 40 or y = -40.
    anchored[axis] = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace

void LayoutGroup::ApplyAxis(int axis) {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const float size = self->Size()[axis];
    const bool across = _vertical != (axis == 1);
    const std::vector<RectTransform*> children = Children();
    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // A child without flexibility stops at its preferred size; a flexible one fills the
            // inner space. With inner 180, minimum 50 and preferred 100, the results are 100 and
            // 180.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (_controlSize[axis]) {
                PlaceAlongAxis(*child, axis, start, required);
            } else {
                const float own = child->SizeDelta()[axis];
                PlaceAlongAxis(*child, axis, start + (required - own) * AlignmentOnAxis(axis), own);
            }
        }
        return;
    }
    const LayoutSizes total = Sizes(axis);
    float pos = axis == 0 ? _padding.left : _padding.top;
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Surplus either shifts the whole run by the alignment or is divided among flexible
        // children, not both. Padding is subtracted because StartOffset adds it again, while the
        // totals already contain it.
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    // The fraction of the way from minimum to preferred that fits: minimum 100, preferred 200 and
    // size 150 give 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero and use
    // 0.
    const float minToPreferred =
        total.min != total.preferred
            ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
            : 0.0f;
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float cell = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (_controlSize[axis]) {
            PlaceAlongAxis(*child, axis, pos, cell);
        } else {
            // An uncontrolled child keeps its size and is aligned inside its cell: 50 in a centred
            // cell of 100 moves by 25. The next child still starts after the full cell.
            const float own = child->SizeDelta()[axis];
            PlaceAlongAxis(*child, axis, pos + (cell - own) * AlignmentOnAxis(axis), own);
        }
        pos += cell + _spacing;
    }
}

// Each pass writes one component of size and position, so the second leaves the first's results
// standing.
void LayoutGroup::ApplyLayout() {
    ApplyAxis(0);
    ApplyAxis(1);
}

}  // namespace engine::ui
