/*
 * Draws a camera's view through a renderer that maps whole-screen coordinates into this rectangle,
 * and draws nothing without a camera, a rectangle or a positive size.
 */
#include "engine/ui/CameraImage.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TransformedRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace engine::ui {

void CameraImage::Draw(Renderer& renderer, float) {
    const Camera* camera = _camera.Get();
    const RectTransform* rect = Rect();
    if (!camera || !rect) return;
    const glm::vec2 screen(Screen::Size());
    const ScreenRect bounds = rect->ScreenBounds();
    if (screen.y <= 0 || bounds.width <= 0 || bounds.height <= 0) return;
    const float scale = bounds.height / screen.y;
    const glm::vec2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    // The last factor applies first: the screen's middle moves to the origin, shrinks, then moves
    // to the rectangle's centre. On a 1080x1920 screen a 540x480 rectangle gives scale 0.25, so
    // the view is 270x480 with 135 pixels free on either side.
    glm::mat4 toRect = glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f));
    toRect = glm::scale(toRect, glm::vec3(scale, scale, 1.0f));
    toRect = glm::translate(toRect, glm::vec3(-screen * 0.5f, 0.0f));
    TransformedRenderer inRect(renderer, toRect);
    renderer.PushClip(bounds);
    camera->Render(inRect);
    renderer.PopClip();
}

}  // namespace engine::ui
