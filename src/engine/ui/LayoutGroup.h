#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/text/TextLayout.h"

namespace engine::ui {

class RectTransform;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object in a row (horizontal) or a column (vertical), from the
// top-left, with padding and spacing; with child control it also sizes them from their layout
// elements, shrinking between minimum and preferred sizes and sharing what is left by flexibility.
// Layouts are applied every frame by the canvas, or at once by LayoutRebuilder.
class LayoutGroup : public Component {
public:
    ~LayoutGroup() override = default;

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    bool ChildControlWidth() const { return _controlSize[0]; }
    bool ChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlWidth(bool control) { _controlSize[0] = control; }
    void SetChildControlHeight(bool control) { _controlSize[1] = control; }
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandWidth(bool expand) { _forceExpand[0] = expand; }
    void SetChildForceExpandHeight(bool expand) { _forceExpand[1] = expand; }

    // What the group needs along an axis (0 width, 1 height), from its children.
    virtual LayoutSizes Sizes(int axis) const;
    // Moves (and with child control sizes) the children.
    virtual void ApplyLayout();

    // An object's sizes as a layout group above it sees them.
    static LayoutSizes SizesOf(const RectTransform& rect, int axis);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

    // The active children the layout places.
    std::vector<RectTransform*> Children() const;
    float PaddingOn(int axis) const;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    void ApplyAxis(int axis);

    bool _vertical;
    Padding _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _controlSize[2] = {true, true};
    bool _forceExpand[2] = {true, true};
};

}  // namespace engine::ui
