#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
class Engine;
class WindowApp;
}  // namespace engine

// Stands between the engine and the window's renderer while it lives and, when asked, keeps the
// next frame's pixels as they were drawn into the window, just before the frame is shown.
class FrameCapture : public engine::Renderer {
public:
    explicit FrameCapture(engine::WindowApp& app);
    ~FrameCapture() override;
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // The next frame drawn is kept.
    void Arm() { _armed = true; }
    // Taken out; empty when no armed frame was drawn.
    engine::Image TakePicture();

    glm::ivec2 OutputSize() const override;
    void BeginFrame(const engine::Color& clear) override;
    void DrawGeometry(const engine::Sprite* sprite, std::span<const engine::Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const engine::ScreenRect& rect) override;
    void PopClip() override;
    void EndFrame() override;

private:
    engine::WindowApp& _app;
    engine::Renderer* _window;
    bool _armed = false;
    engine::Image _picture;
};
