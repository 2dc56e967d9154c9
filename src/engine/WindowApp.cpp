/*
 * Opens an SDL window, feeds its events to the engine and shows the frames that changed. Open
 * builds a chain in which the engine draws into a RedrawFilter, which wraps the SdlRenderer on
 * SDL's own renderer. Each pass of Run pumps events, runs one engine frame, presents it if the
 * filter says something was drawn, and then sleeps off the rest of the frame time unless frames
 * are fixed. Open has to succeed before Run can show anything.
 */
#include "engine/WindowApp.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/RedrawFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Without a GPU, SDL's OpenGL renderer runs on Mesa's software rasteriser, whose code generator
// costs about 90 MB and a slower start; SDL's own software renderer draws the game's 2D frames in a
// few milliseconds.
bool HasGpu() {
    // With an error code, a missing path gives false or an empty range instead of an exception.
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

}  // namespace

// The clocks and _fixedFrameSeconds are declared before _engine, so they are ready when it is
// built and outlive it. A request for 0.033 s becomes 0.04 s, two fixed steps; zero or less
// selects the system clock.
WindowApp::WindowApp(double fixedFrameSeconds)
    : _fixedFrameSeconds(fixedFrameSeconds > 0 ? Time::WholeFixedSteps(fixedFrameSeconds) : 0),
      _engine(std::make_unique<Engine>(_fixedFrameSeconds > 0 ? static_cast<const Clock&>(_manualClock)
                                                              : _systemClock)) {}

WindowApp::~WindowApp() {
    // Users go before what they use: the engine has the filter as its renderer, the filter refers
    // to the drawing, and that draws through the SDL renderer, which belongs to the window. The
    // checks also cover an Open that failed halfway, which leaves its cleanup to this destructor.
    _engine.reset();
    _frames.reset();
    _drawing.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

bool WindowApp::Open(const WindowOptions& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    _sdlStarted = true;
    // Controllers are welcome but not needed: the game plays with the mouse and the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    // SDL falls back to drawing nowhere when there is no display; that is no window for a player.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so running without a display is then
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display found";
        return false;
    }
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = SDL_GetError();
        return false;
    }
    // If this fails, _renderer stays null and the software renderer below is tried.
    if (HasGpu()) _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) {
        // Or SDL would draw the software renderer's window surface through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        error = SDL_GetError();
        return false;
    }
    _drawing = std::make_unique<SdlRenderer>(_renderer);
    _frames = std::make_unique<RedrawFilter>(*_drawing);
    // The engine gets the filter, not the renderer under it, so that unchanged frames can be held
    // back.
    _engine->Render().SetRenderer(_frames.get());
    return true;
}

void WindowApp::Run(int maxFrames) {
    // Both conditions are checked between frames, so a close event found while pumping still lets
    // that frame finish.
    for (int frame = 0; !_closed && !Application::IsQuitRequested(); ++frame) {
        if (maxFrames > 0 && frame >= maxFrames) break;
        const double frameStart = _systemClock.MonotonicSeconds();
        const bool fixedFrames = _fixedFrameSeconds > 0;
        if (fixedFrames) _manualClock.Advance(_fixedFrameSeconds);
        // Events come before the engine's frame, so input takes effect in the same pass.
        PumpEvents();
        _engine->Frame();
        PresentIfDrawn();
        if (!fixedFrames) WaitForNextFrame(frameStart);
    }
}

std::uint32_t WindowApp::WindowId() const {
    return _window ? SDL_GetWindowID(_window) : 0;
}

Image WindowApp::ReadPixels() const {
    int width = 0, height = 0;
    // The output size is in pixels and can exceed the window size on a high-DPI display.
    if (!_renderer || SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return {};
    Image image(width, height);
    // RGBA32 takes four bytes a pixel and the rows are packed without gaps, hence a pitch of width
    // * 4.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), width * 4) !=
        0)
        return {};
    return image;
}

void WindowApp::RequestRedraw() {
    // Does nothing before Open has built the filter.
    if (_frames) _frames->RequestRedraw();
}

void WindowApp::PresentIfDrawn() {
    if (!_frames || !_frames->TakeDrawn()) return;
    // Raised before presenting, because SDL does not guarantee the back buffer's contents
    // afterwards and ReadPixels needs them.
    BeforePresent.Raise();
    SDL_RenderPresent(_renderer);
    ++_presentedFrames;
}

void WindowApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // An event the filter takes skips everything below, so a taken SDL_QUIT does not close the
        // window and a taken window event brings no redraw.
        if (_eventFilter && _eventFilter(event)) continue;
        PlatformEvent.Raise(event);
        if (event.type == SDL_QUIT) _closed = true;
        // Shown, exposed, resized, focused or restored: what the window shows may be gone or stale.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET)
            RequestRedraw();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _engine->SendApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _engine->SendApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _engine->SendApplicationPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                _engine->SendApplicationPause(false);
                break;
            default:
                break;
        }
    }
}

void WindowApp::WaitForNextFrame(double frameStart) {
    // A target of zero or less means 60 frames a second.
    const int target = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const double remaining = 1.0 / target - (_systemClock.MonotonicSeconds() - frameStart);
    // At 60 a frame has 16.67 ms; after 5 ms of work 11.67 ms remain, cut to a delay of 11 ms. A
    // frame that overran goes straight on, and the next one gets its full time from its own start.
    if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

}  // namespace engine
