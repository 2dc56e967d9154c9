/*
 * Copies the window's pixels in a BeforePresent handler that acts only while armed, so one Arm
 * gives one picture, which TakePicture moves out.
 */
#include "FrameCapture.h"

#include <utility>

#include "engine/WindowApp.h"

FrameCapture::FrameCapture(engine::WindowApp& app)
    : _app(app), _presenting(app.BeforePresent, [this] {
          if (!_armed) return;
          _picture = _app.ReadPixels();
          _armed = false;
      }) {}

void FrameCapture::Arm() {
    _armed = true;
    _app.RequestRedraw();
}

engine::Image FrameCapture::TakePicture() {
    return std::exchange(_picture, engine::Image());
}
