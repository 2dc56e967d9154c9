#pragma once

#include "engine/Event.h"
#include "engine/render/Image.h"

namespace engine {
class WindowApp;
}

// When asked, keeps the next frame's pixels as they were drawn into the window, just before the
// frame is shown.
class FrameCapture {
public:
    explicit FrameCapture(engine::WindowApp& app);

    // The next frame is drawn, even when nothing in it changed, and kept.
    void Arm();
    // Taken out; empty when no armed frame was drawn.
    engine::Image TakePicture();

private:
    engine::WindowApp& _app;
    bool _armed = false;
    engine::Image _picture;
    engine::Subscription _presenting;
};
