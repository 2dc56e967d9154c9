#include "WindowSession.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "FrameCapture.h"
#include "engine/render/RenderSystem.h"

namespace {

// SDL names a new window in the events of its first frame or two.
constexpr int kFramesToNameTheWindow = 60;

void Push(SDL_Event& event) {
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(std::string("SDL_PushEvent: ") + SDL_GetError());
}

}  // namespace

WindowSession::WindowSession()
    : _windowEvents(engine::WindowApp::PlatformEvent, [this](const SDL_Event& event) {
          if (event.type == SDL_WINDOWEVENT) _windowId = event.window.windowID;
      }) {}

WindowSession::~WindowSession() = default;

bool WindowSession::Open(std::string& error) {
    if (!_app.Open(engine::WindowOptions{}, error)) return false;
    // These draw nowhere, so nothing a player would see is tested.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen") {
        error = "SDL runs on the " + std::string(driver) + " video driver, not a display";
        return false;
    }
    _capture = std::make_unique<FrameCapture>(_app);
    if (RunUntil([this] { return _windowId != 0; }, kFramesToNameTheWindow)) return true;
    error = "the window sent no window event";
    return false;
}

void WindowSession::RunFrames(int frames) {
    _app.Run(frames);
}

bool WindowSession::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        _app.Run(1);
        if (predicate()) return true;
    }
    return false;
}

void WindowSession::Press(glm::vec2 at) {
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    _pressed = true;
}

void WindowSession::Move(glm::vec2 at) {
    const glm::ivec2 point = ToWindow(at);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = _windowId;
    event.motion.state = _pressed ? SDL_BUTTON_LMASK : 0;
    event.motion.x = point.x;
    event.motion.y = point.y;
    Push(event);
}

void WindowSession::Release(glm::vec2 at) {
    PushButton(SDL_MOUSEBUTTONUP, at);
    _pressed = false;
}

void WindowSession::Click(glm::vec2 at) {
    Press(at);
    RunFrames(1);
    Release(at);
    RunFrames(1);
}

engine::Image WindowSession::CaptureFrame() {
    _capture->Arm();
    RunFrames(1);
    return _capture->TakePicture();
}

void WindowSession::PushButton(std::uint32_t type, glm::vec2 at) {
    const glm::ivec2 point = ToWindow(at);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = _windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = point.x;
    event.button.y = point.y;
    Push(event);
}

glm::ivec2 WindowSession::ToWindow(glm::vec2 at) {
    SDL_Window* window = SDL_GetWindowFromID(_windowId);
    if (!window) throw std::logic_error("The window is not open");
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const glm::vec2 pixels = engine::RenderSystem::Of(_app.GetEngine()).ScreenSize();
    const glm::vec2 scale = glm::vec2(width, height) / glm::max(pixels, glm::vec2(1.0f));
    return {static_cast<int>(std::lround(at.x * scale.x)),
            static_cast<int>(std::lround((pixels.y - at.y) * scale.y))};
}
