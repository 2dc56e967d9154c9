#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/world/Camera.h"
#include "engine/world/VirtualCamera.h"

// Fits the orthographic size of the main camera and of the rig's virtual cameras to the screen's
// aspect ratio, so a layout made for the reference aspect ratio stays framed. Configures itself
// when first enabled.
class CameraSizeScalerByAspectRatio : public SingletonBehaviour<CameraSizeScalerByAspectRatio> {
public:
    engine::Event<> Configured;

    // Width and height of the aspect ratio the layout was made for.
    glm::vec2 ReferenseAspectRatio{9.0f, 16.0f};

    void SetVirtualCameras(std::vector<engine::VirtualCamera*> cameras);
    // Maps the relative aspect difference to a factor; none reads as 0 everywhere.
    void SetModifier(std::function<float(float)> modifier) { _modifier = std::move(modifier); }

    float CameraSize() const { return _cameraSize; }
    // Applies the size to the main camera too.
    void SetCameraSize(float size);
    // The main camera's orthographic size as first found non-zero.
    float DefaultSize();

    // Now when configured, otherwise once configuration is done.
    void DoAfterConfigure(std::function<void()> action);

protected:
    void OnAwake() override {}
    void OnEnable() override;

private:
    void Set();
    engine::Camera* MainCamera();

    float _cameraSize = 0.0f;
    engine::ObjectRef<engine::Camera> _camera;
    std::vector<engine::ObjectRef<engine::VirtualCamera>> _virtualCameras;
    float _defaultSize = 0.0f;
    bool _configured = false;
    std::function<float(float)> _modifier;
};
