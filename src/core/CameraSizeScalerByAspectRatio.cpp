/*
 * Derives an orthographic size from the screen's aspect ratio on first enable and writes it to the
 * virtual cameras and the main camera. Later enables do nothing.
 */
#include "core/CameraSizeScalerByAspectRatio.h"

#include <memory>

void CameraSizeScalerByAspectRatio::SetVirtualCameras(std::vector<engine::VirtualCamera*> cameras) {
    _virtualCameras.assign(cameras.begin(), cameras.end());
}

void CameraSizeScalerByAspectRatio::OnEnable() {
    if (_configured) return;
    Set();
    // Set before the event, so a handler that calls DoAfterConfigure runs its action at once
    // instead of waiting.
    _configured = true;
    Configured.Raise();
}

void CameraSizeScalerByAspectRatio::Set() {
    engine::Camera* camera = MainCamera();
    const float aspect = camera ? camera->Aspect() : 0.0f;
    // With an aspect of 0.75 against 9:16 (0.5625) the difference is about 0.333; a factor of 0.6
    // and a default size of 5 then give 4.8.
    const float difference = aspect / (ReferenseAspectRatio.x / ReferenseAspectRatio.y) - 1.0f;
    const float modifier = difference * (_modifier ? _modifier(difference) : 0.0f);
    const float size = DefaultSize() - modifier;
    for (const auto& virtualCamera : _virtualCameras)
        if (virtualCamera) virtualCamera->Lens().orthographicSize = size;
    SetCameraSize(size);
}

void CameraSizeScalerByAspectRatio::SetCameraSize(float size) {
    _cameraSize = size;
    if (engine::Camera* camera = MainCamera()) camera->SetOrthographicSize(size);
}

float CameraSizeScalerByAspectRatio::DefaultSize() {
    // Zero means not yet known, so the lookup is repeated until a camera supplies a size.
    if (_defaultSize == 0.0f)
        if (engine::Camera* camera = MainCamera()) _defaultSize = camera->OrthographicSize();
    return _defaultSize;
}

void CameraSizeScalerByAspectRatio::DoAfterConfigure(std::function<void()> action) {
    if (_configured) {
        action();
        return;
    }
    Configured.Once(std::move(action));
}

engine::Camera* CameraSizeScalerByAspectRatio::MainCamera() {
    if (!_camera) _camera = engine::Camera::Main();
    return _camera.Get();
}
