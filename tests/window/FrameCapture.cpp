#include "FrameCapture.h"

#include <stdexcept>
#include <utility>

#include "engine/WindowApp.h"
#include "engine/render/RenderSystem.h"

FrameCapture::FrameCapture(engine::WindowApp& app)
    : _app(app), _window(app.GetEngine().Render().GetRenderer()) {
    if (!_window) throw std::logic_error("The window has no renderer to capture");
    app.GetEngine().Render().SetRenderer(this);
}

FrameCapture::~FrameCapture() {
    _app.GetEngine().Render().SetRenderer(_window);
}

engine::Image FrameCapture::TakePicture() {
    return std::exchange(_picture, engine::Image());
}

glm::ivec2 FrameCapture::OutputSize() const {
    return _window->OutputSize();
}

void FrameCapture::BeginFrame(const engine::Color& clear) {
    _window->BeginFrame(clear);
}

void FrameCapture::DrawGeometry(const engine::Sprite* sprite, std::span<const engine::Vertex> vertices,
                                std::span<const int> indices) {
    _window->DrawGeometry(sprite, vertices, indices);
}

void FrameCapture::PushClip(const engine::ScreenRect& rect) {
    _window->PushClip(rect);
}

void FrameCapture::PopClip() {
    _window->PopClip();
}

void FrameCapture::EndFrame() {
    if (_armed) {
        _picture = _app.ReadPixels();
        _armed = false;
    }
    _window->EndFrame();
}
