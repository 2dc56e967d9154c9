#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Sets its rectangle's height to what the layout group on its object needs, every frame: the content
// of a scroll view that grows with its items.
class ContentSizeFitter : public Component {
protected:
    void LateUpdate() override;
};

}  // namespace engine::ui
