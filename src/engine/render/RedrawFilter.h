#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// Stands in front of a renderer and passes a frame on only when it differs from the last one passed
// on, or when a redraw was asked for (the window was exposed, resized, or its pixels are wanted), so
// a still screen costs no drawing. Each frame is recorded first and compared at its end; to a
// renderer that keeps its pixels, only the area that changed is drawn again.
class RedrawFilter final : public Renderer {
public:
    explicit RedrawFilter(Renderer& target) : _target(target) {}

    // The next frame is passed on whatever it holds.
    void RequestRedraw() { _redrawRequested = true; }
    // Whether a frame was passed on since the last call.
    bool TakeDrawn();

    glm::ivec2 OutputSize() const override { return _target.OutputSize(); }
    void BeginFrame(const Color& clear) override;
    void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const ScreenRect& rect) override { _recording.AddPushClip(rect); }
    void PopClip() override { _recording.AddPopClip(); }
    void DrawNative(const std::function<void()>& draw) override { _recording.AddNative(draw); }
    void EndFrame() override;

private:
    Renderer& _target;
    DrawList _recording;
    DrawList _shown;
    bool _redrawRequested = true;
    bool _drawn = false;
};

}  // namespace engine
