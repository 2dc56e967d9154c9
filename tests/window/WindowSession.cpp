/*
 * Drives a game window in simulated time and feeds it input by pushing SDL events into the queue.
 * StartGame fixes the random seed, platform and settings, opens the window, loads the scene and
 * steps frames until the main menu is the active panel. Input calls only queue events, and it
 * takes a later Step for the game to see them; Click and PressKeyWith do some of that stepping
 * themselves. Waiting and capturing also go through Step, so one call decides how frames advance.
 */
#include "WindowSession.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "FrameCapture.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/console/DebugConsoleWindow.h"

namespace {

constexpr double kFrameSeconds = engine::Time::kFixedStepSeconds;
constexpr double kStartSeconds = 10.0;
// As a player looks at the main menu before doing anything, so its opening is over.
constexpr double kLookSeconds = 2.0;

// SDL_PushEvent gives 1 on success, 0 when an event filter drops the event and a negative number
// on error. Both other results throw, so a lost event stops the run at once instead of showing up
// later as a missing reaction.
void Push(SDL_Event& event) {
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(std::string("SDL_PushEvent: ") + SDL_GetError());
}

}  // namespace

WindowSession::WindowSession() : _app(kFrameSeconds) {}

// Defined here because the header only forward-declares FrameCapture and DebugConsoleWindow, and
// unique_ptr needs the complete types to delete them.
WindowSession::~WindowSession() = default;

bool WindowSession::Open(std::string& error) {
    if (!_app.Open(engine::WindowOptions{}, error)) return false;
    // These draw nowhere, so nothing a player would see is tested.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen") {
        error = "SDL runs on the " + std::string(driver) + " video driver, not a display";
        return false;
    }
    // Both are built on the opened app, so they stay null if Open returns early.
    _capture = std::make_unique<FrameCapture>(_app);
    _console = std::make_unique<platform::DebugConsoleWindow>(_app);
    return true;
}

bool WindowSession::StartGame(const std::string& settings, std::string& error, bool keepEditor) {
    // A fixed seed, set before the scene loads, so that random choices start from the same point
    // on each run.
    engine::Random::Shared().Reseed(20261227);
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
    platform::Preferences::SetString("settings", settings);
    if (!Open(error)) return false;
    GameScene::Load(GetEngine(), keepEditor);
    const bool onTheMenu = RunUntil(
        [] {
            return GameController::IsInitialized &&
                   GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
        },
        kStartSeconds);
    if (!onTheMenu) {
        error = "the main menu did not open; the panel is \"" + GameScenePlayer::ActivePanel() + "\"";
        return false;
    }
    RunFor(kLookSeconds);
    return true;
}

void WindowSession::Step(int frames) {
    // Run(0) would run until the window closes.
    if (frames > 0) _app.Run(frames);
}

void WindowSession::RunFor(double seconds) {
    Step(engine::Time::FramesFor(seconds, kFrameSeconds));
}

// The predicate is first asked after one frame, so a condition that already holds still costs a
// frame, and a limit of zero frames gives false without asking.
bool WindowSession::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const int limitFrames = engine::Time::FramesFor(limitSeconds, kFrameSeconds);
    for (int frame = 0; frame < limitFrames; ++frame) {
        Step();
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
    event.motion.windowID = _app.WindowId();
    // SDL reports held buttons with each motion, so the mask makes a move between Press and
    // Release a drag and any other move a hover.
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
    // The frame in between keeps press and release from arriving in the same frame.
    Step();
    Release(at);
    Step();
}

void WindowSession::PushKey(std::uint32_t type, int scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = _app.WindowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    Push(event);
}

void WindowSession::PressKey(int scancode, const std::string& text) {
    PushKey(SDL_KEYDOWN, scancode);
    if (!text.empty()) Type(text);
    PushKey(SDL_KEYUP, scancode);
}

void WindowSession::PressKeyWith(int modifierScancode, int scancode) {
    PushKey(SDL_KEYDOWN, modifierScancode);
    PushKey(SDL_KEYDOWN, scancode);
    Step();
    PushKey(SDL_KEYUP, scancode);
    PushKey(SDL_KEYUP, modifierScancode);
}

void WindowSession::Type(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = _app.WindowId();
    // One byte is left for the terminator, which the zeroed event already holds; text beyond the
    // buffer is cut off.
    text.copy(event.text.text, sizeof(event.text.text) - 1);
    Push(event);
}

void WindowSession::WindowEvent(int kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = _app.WindowId();
    event.window.event = static_cast<std::uint8_t>(kind);
    Push(event);
}

engine::Image WindowSession::CaptureFrame() {
    // Arming comes before the frame, since the picture is taken while that frame is drawn.
    _capture->Arm();
    Step();
    return _capture->TakePicture();
}

void WindowSession::PushButton(std::uint32_t type, glm::vec2 at) {
    const glm::ivec2 point = ToWindow(at);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = _app.WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = point.x;
    event.button.y = point.y;
    Push(event);
}

// Flips y and scales from drawn pixels to window units. With an 800x600 window drawn at 1600x1200,
// the scale is 0.5, so (400, 300) becomes (200, 450).
glm::ivec2 WindowSession::ToWindow(glm::vec2 at) {
    SDL_Window* window = SDL_GetWindowFromID(_app.WindowId());
    if (!window) throw std::logic_error("The window is not open");
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const glm::vec2 pixels = _app.GetEngine().Render().ScreenSize();
    // The lower bound of 1 avoids dividing by zero when the drawn size is empty.
    const glm::vec2 scale = glm::vec2(width, height) / glm::max(pixels, glm::vec2(1.0f));
    return {static_cast<int>(std::lround(at.x * scale.x)),
            static_cast<int>(std::lround((pixels.y - at.y) * scale.y))};
}
