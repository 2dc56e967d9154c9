#pragma once

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine::ui {

// Draws through another renderer after moving every vertex by a matrix, so that an element draws
// in its own local units and still follows the scales and rotations of the objects above it.
// Clip rectangles pass unchanged: they are in screen pixels already.
class TransformedRenderer final : public Renderer {
public:
    TransformedRenderer(Renderer& target, const glm::mat4& localToScreen)
        : _target(target), _localToScreen(localToScreen) {}

    glm::ivec2 OutputSize() const override { return _target.OutputSize(); }
    void BeginFrame(const Color& clear) override { _target.BeginFrame(clear); }
    void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const ScreenRect& rect) override { _target.PushClip(rect); }
    void PopClip() override { _target.PopClip(); }
    void EndFrame() override { _target.EndFrame(); }
    void DrawNative(const std::function<void()>& draw) override { _target.DrawNative(draw); }

private:
    Renderer& _target;
    glm::mat4 _localToScreen;
};

}  // namespace engine::ui
