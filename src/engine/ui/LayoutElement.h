#pragma once

#include "engine/Component.h"

namespace engine::ui {

// The sizes a layout group gives the object. A negative value is not set: the group asks the
// object's own layout group, if any, or takes 0.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float MinWidth() const { return _min[0]; }
    float MinHeight() const { return _min[1]; }
    float PreferredWidth() const { return _preferred[0]; }
    float PreferredHeight() const { return _preferred[1]; }
    float FlexibleWidth() const { return _flexible[0]; }
    float FlexibleHeight() const { return _flexible[1]; }
    void SetMinWidth(float value) { _min[0] = value; }
    void SetMinHeight(float value) { _min[1] = value; }
    void SetPreferredWidth(float value) { _preferred[0] = value; }
    void SetPreferredHeight(float value) { _preferred[1] = value; }
    void SetFlexibleWidth(float value) { _flexible[0] = value; }
    void SetFlexibleHeight(float value) { _flexible[1] = value; }

    // Along an axis: 0 width, 1 height.
    float Min(int axis) const { return _min[axis]; }
    float Preferred(int axis) const { return _preferred[axis]; }
    float Flexible(int axis) const { return _flexible[axis]; }

private:
    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
};

}  // namespace engine::ui
