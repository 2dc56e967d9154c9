#pragma once

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

class RectTransform;

// Something a canvas draws in its object's rectangle. A raycast target takes pointer hits
// whatever its colour: a fully transparent graphic still blocks input below it.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* Rect() const;
    // groupAlpha: the product of the canvas groups above.
    virtual void Draw(Renderer& renderer, float groupAlpha) = 0;
    // Whether a pointer at the screen point hits this graphic (raycast target or not).
    virtual bool Hits(glm::vec2 screenPoint) const;

private:
    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace engine::ui
