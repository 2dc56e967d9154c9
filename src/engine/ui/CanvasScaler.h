#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

// Scales a canvas with the screen: the interface is laid out in units of a reference resolution,
// matched to the screen's width (0), its height (1) or in between (logarithmically). On a screen wider
// than the reference's shape it keeps that shape unless told otherwise: the canvas is a column as tall
// as the screen, in its middle, and the sides are left to the world and to what covers the screen
// (ScreenCover).
class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }

    bool KeepsReferenceShape() const { return _keepsReferenceShape; }
    void SetKeepsReferenceShape(bool keeps) { _keepsReferenceShape = keeps; }

    // The part of the screen the canvas covers, in pixels.
    ScreenRect AreaFor(glm::vec2 screenSize) const;
    // Of that area.
    float ScaleFactorFor(glm::vec2 screenSize) const;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
    bool _keepsReferenceShape = true;
};

}  // namespace engine::ui
