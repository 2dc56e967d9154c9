#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Ray.h"

namespace engine {

class Renderer;

// Looks along its transform's forward axis (+z), with right +x and up +y. Screen points are in
// pixels from the bottom-left, their z the depth in world units in front of the camera; the
// viewport runs from (0, 0) to (1, 1) over the whole screen.
class Camera : public Component {
public:
    // The first enabled camera of the scene; null when there is none.
    static Camera* Main();
    // Every enabled camera, in ascending depth (equal depths in scene order).
    static std::vector<Camera*> AllCameras();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The layers it draws: bit 1 << layer of each object's layer; every layer unless set.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // Width over height of the screen.
    float Aspect() const;
    glm::vec2 ScreenSize() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    // Screen pixels per world unit at a depth in front of the camera.
    float PixelsPerUnit(float depth) const;
    // Screen points of the corners; none when a corner is not in front of the near plane.
    std::optional<std::vector<glm::vec2>> ProjectToScreen(std::initializer_list<glm::vec3> world) const;

    // Draws the renderables of its layers.
    void Render(Renderer& renderer) const;

private:
    bool Draws(int layer) const;
    // Half the view's extent in world units at the depth.
    glm::vec2 HalfExtent(float depth) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    int _cullingMask = ~0;
    Color _backgroundColor = RenderSystem::kClearColor;
};

}  // namespace engine
