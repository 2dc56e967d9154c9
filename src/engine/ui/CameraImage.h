#pragma once

#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// What a camera sees, drawn inside the object's rectangle as part of the interface: the camera's
// whole-screen view scaled to the rectangle's height, centred and cut to the rectangle. The camera is
// best left disabled, so that it does not also draw over the whole screen.
class CameraImage : public Graphic {
public:
    Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera* camera) { _camera = camera; }

    void Draw(Renderer& renderer, float groupAlpha) override;

private:
    ObjectRef<Camera> _camera;
};

}  // namespace engine::ui
