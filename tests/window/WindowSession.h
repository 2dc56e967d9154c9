#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/WindowApp.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/render/Image.h"

class FrameCapture;
namespace platform {
class DebugConsoleWindow;
}

// The engine in a real window, played through SDL's own event queue: pointer events go from the
// queue through the debug console and the input bridge to the game, the way a player's mouse does.
// Each frame moves the engine's clock by one fixed step, so waits are in simulated seconds.
class WindowSession {
public:
    WindowSession();
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // False, with the reason in error, when no window on a display opens.
    bool Open(std::string& error);
    // Opens the window and starts the game in it as a new player does, on these cached settings (the
    // level editor kept when asked), until the main menu has been looked at for a while; false, with
    // the reason, when it did not get there.
    bool StartGame(const std::string& settings, std::string& error, bool keepEditor = false);
    engine::Engine& GetEngine() { return _app.GetEngine(); }
    // Over the window, as the program has it; null until the window is open.
    platform::DebugConsoleWindow* Console() { return _console.get(); }
    // Frames drawn into the window and shown so far.
    std::uint64_t PresentedFrames() const { return _app.PresentedFrames(); }

    void Step(int frames = 1);
    // Runs whole frames until at least the given time has passed.
    void RunFor(double seconds);
    // Runs frames until the predicate holds after one; false when limitSeconds passed first.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds);

    // Queue the left button or a drag at a screen point (pixels from the bottom-left) for the next frame.
    void Press(glm::vec2 at);
    void Move(glm::vec2 at);
    void Release(glm::vec2 at);
    // Press, a frame, release, a frame.
    void Click(glm::vec2 at);
    // Queue a key's press and release (by SDL scan code) with the text it types, as SDL sends them,
    // or typed text alone, for the next frame.
    void PressKey(int scancode, const std::string& text = "");
    void Type(const std::string& text);
    // A key pressed while a modifier is held, such as Control and V: both go down in one frame and up
    // in the next.
    void PressKeyWith(int modifierScancode, int scancode);
    // Queue a window event (an SDL_WindowEventID) for the next frame, as the window system sends it.
    void WindowEvent(int kind);

    // Runs one frame and gives it as it was drawn into the window, before it was shown.
    engine::Image CaptureFrame();

private:
    void PushButton(std::uint32_t type, glm::vec2 at);
    void PushKey(std::uint32_t type, int scancode);
    // In the window's own coordinates: from its top-left, in window units rather than drawn pixels.
    glm::ivec2 ToWindow(glm::vec2 at);

    engine::WindowApp _app;
    engine::SdlInputBridge _input;
    std::unique_ptr<FrameCapture> _capture;
    std::unique_ptr<platform::DebugConsoleWindow> _console;
    bool _pressed = false;
};
