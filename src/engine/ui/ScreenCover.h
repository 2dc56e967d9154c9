#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Stretches its object's rectangle over the whole screen, whatever its parent's rectangle: a shade,
// a dimmer or a blocker under a canvas kept to a column still covers the sides.
class ScreenCover : public Component {
public:
    // Done every frame; now, for a rectangle placed since.
    void Cover();

protected:
    void OnEnable() override { Cover(); }
    void LateUpdate() override { Cover(); }
};

}  // namespace engine::ui
