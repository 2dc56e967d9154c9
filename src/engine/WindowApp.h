#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class RedrawFilter;
class SdlRenderer;

struct WindowOptions {
    std::string title = "Ring Balls";
    // Portrait, as on a phone.
    int width = 540;
    int height = 960;
};

// Runs the engine in a desktop window on the system clock, one frame per loop, limited to the
// target frame rate; in fixed-frame mode, on a manual clock moved by the same time before each frame,
// with no wait between frames, so tests drive the time. Window focus and minimising reach the scene
// as focus and pause. Frames are drawn by the engine's RenderSystem into the window at its full pixel
// size (high-DPI aware), with SDL's software renderer when the machine has no GPU (SDL_RENDER_DRIVER
// still chooses another). A frame that draws the same as the last one shown is neither drawn nor
// shown again (the game's own frame still runs); any window event brings a redraw.
class WindowApp {
public:
    // Above 0, fixed-frame mode: each frame moves the clock by that many seconds, rounded to a whole
    // number (at least one) of fixed steps.
    explicit WindowApp(double fixedFrameSeconds = 0);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // False, with the reason in error, when no window can be opened (no display).
    bool Open(const WindowOptions& options, std::string& error);
    Engine& GetEngine() { return *_engine; }
    // SDL's id of the window, which its events carry; 0 before it is open.
    std::uint32_t WindowId() const;
    // Runs until the window is closed or the game asks to quit; maxFrames > 0 stops after that many.
    // The scene stays loaded until the app is destroyed.
    void Run(int maxFrames = 0);
    // What has been drawn into the window so far (call it before the frame is presented, such as from
    // BeforePresent); empty when nothing can be read.
    Image ReadPixels() const;
    // The next frame is drawn and shown even when nothing in it changed.
    void RequestRedraw();
    // Frames drawn and shown since the window opened.
    std::uint64_t PresentedFrames() const { return _presentedFrames; }

    // A frame has been drawn into the window and is about to be shown.
    Event<> BeforePresent;

    // Sees each SDL event first; one it takes goes no further, so a console drawn over the game keeps
    // its clicks and keys from the game. Empty lets every event through.
    using EventFilter = std::function<bool(const SDL_Event&)>;
    void SetEventFilter(EventFilter filter) { _eventFilter = std::move(filter); }

    // Every SDL event of the window, before the frame that follows it (input reads these).
    static inline Event<const SDL_Event&> PlatformEvent;

private:
    void PumpEvents();
    void PresentIfDrawn();
    void WaitForNextFrame(double frameStart);

    SystemClock _systemClock;
    ManualClock _manualClock;
    double _fixedFrameSeconds;
    std::unique_ptr<Engine> _engine;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawing;
    EventFilter _eventFilter;
    std::unique_ptr<RedrawFilter> _frames;
    std::uint64_t _presentedFrames = 0;
    bool _sdlStarted = false;
    bool _closed = false;
};

}  // namespace engine
