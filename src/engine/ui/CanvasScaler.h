#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine::ui {

// Scales a canvas with the screen: the interface is laid out in units of a reference resolution,
// matched to the screen's width (0), its height (1) or in between (logarithmically).
class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }

    float ScaleFactorFor(glm::vec2 screenSize) const;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
};

}  // namespace engine::ui
