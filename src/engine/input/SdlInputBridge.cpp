/*
 * Turns SDL events into InputEvents and queues them through Input. Forward gets each event from
 * WindowApp::PlatformEvent and offers it to TrackDevice first, which opens and closes devices.
 * Trigger and joystick button events are then translated without a window, and the others against
 * the size of the window they belong to. Translate touches none of the bridge's members, so it can
 * be called without one. The devices in _devices stay open until they are removed or the bridge is
 * destroyed.
 */
#include "engine/input/SdlInputBridge.h"

#include <algorithm>

#include <SDL.h>

#include "engine/WindowApp.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Key ToKey(SDL_Keycode code) {
    // Maps by offset, which needs the letters in Key to stay consecutive and in order: SDLK_c is 2
    // past SDLK_a and becomes Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LGUI:
        case SDLK_RGUI:
            return Key::Control;
        default:
            // Translate drops these keys, so they never reach the queue.
            return Key::Unknown;
    }
}

// SDL's y grows downwards; ours grows upwards from the bottom edge.
glm::vec2 MouseToPixels(int x, int y, glm::vec2 windowSize, glm::vec2 pixelSize) {
    // For a window of 800 by 600 drawn at 1600 by 1200 the scale is 2, and the mouse at (100, 50)
    // becomes (200, 1100). The max keeps a window of size zero from dividing by zero.
    const glm::vec2 scale = pixelSize / glm::max(windowSize, glm::vec2(1.0f));
    return {x * scale.x, pixelSize.y - y * scale.y};
}

SDL_Window* WindowOf(const SDL_Event& event) {
    Uint32 id = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            id = event.button.windowID;
            break;
        case SDL_MOUSEMOTION:
            id = event.motion.windowID;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            id = event.tfinger.windowID;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            id = event.key.windowID;
            break;
        case SDL_TEXTINPUT:
            id = event.text.windowID;
            break;
        default:
            // Event types not listed above have no window here, so Forward drops them.
            return nullptr;
    }
    // An id that names no window falls back to the window with keyboard focus, then to the one
    // under the mouse. The result can still be null.
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetMouseFocus();
}

// The trigger's axis runs from 0 to this.
constexpr float kTriggerAxisMax = 32767.0f;

InputEvent ControlEvent(const char* control, float value) {
    // With y at 0, the length that InputAction measures is the value itself.
    return InputEvent{.type = InputEventType::ControlValue, .control = control, .value = {value, 0.0f}};
}

}  // namespace

// An open game controller, or a plain joystick when SDL has no controller mapping for it.
struct SdlInputBridge::Device {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;

    // TrackDevice sets one of the two handles at most, and an open that failed leaves it null. The
    // joystick inside a controller is not stored here, as closing the controller takes care of it.
    ~Device() {
        if (controller) SDL_GameControllerClose(controller);
        if (joystick) SDL_JoystickClose(joystick);
    }
    // The control a released device lets go of, so a press never outlives it.
    const char* Trigger() const {
        return controller ? controls::GamepadRightTrigger : controls::JoystickTrigger;
    }
};

// _platformEvents is declared after _devices, so it is set up once the map exists and destroyed
// before the map.
SdlInputBridge::SdlInputBridge()
    : _platformEvents(WindowApp::PlatformEvent, [this](const SDL_Event& event) { Forward(event); }) {}

// Defined here because destroying the map needs the full Device type, which the header only
// declares.
SdlInputBridge::~SdlInputBridge() = default;

std::optional<InputEvent> SdlInputBridge::Translate(const SDL_Event& event, glm::vec2 windowSize,
                                                    glm::vec2 pixelSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // The pointer id is left at its default of 0, the mouse's id.
            return InputEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                MouseToPixels(event.button.x, event.button.y, windowSize, pixelSize)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent{InputEventType::PointerMove,
                              MouseToPixels(event.motion.x, event.motion.y, windowSize, pixelSize)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const InputEventType type = event.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                                        : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                                     : InputEventType::PointerMove;
            // SDL gives finger positions as fractions of the window, from 0 to 1. Drawn at 1600 by
            // 1200, a touch at (0.25, 0.25) becomes (400, 900).
            const glm::vec2 position{event.tfinger.x * pixelSize.x, (1.0f - event.tfinger.y) * pixelSize.y};
            // The added 1 keeps SDL's finger 0 apart from the mouse, which has id 0.
            return InputEvent{type, position, static_cast<int>(event.tfinger.fingerId) + 1};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = ToKey(event.key.keysym.sym);
            // Key repeats are dropped, so holding a key gives a single KeyDown.
            if (key == Key::Unknown || event.key.repeat) break;
            return InputEvent{
                .type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                .key = key};
        }
        case SDL_TEXTINPUT:
            return InputEvent{.type = InputEventType::Text, .text = event.text.text};
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) break;
            // A raw 16384 gives just over 0.5 and presses an action bound to the trigger, while
            // 16383 falls just short. The clamp turns a negative reading into 0.
            return ControlEvent(controls::GamepadRightTrigger,
                                std::clamp(event.caxis.value / kTriggerAxisMax, 0.0f, 1.0f));
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            // A game controller's buttons arrive again as controller events; only plain joysticks count.
            if (event.jbutton.button != 0 || SDL_GameControllerFromInstanceID(event.jbutton.which)) break;
            // A button has no values in between: 1 is past the press point and 0 is below the
            // release point.
            return ControlEvent(controls::JoystickTrigger, event.type == SDL_JOYBUTTONDOWN ? 1.0f : 0.0f);
        default:
            break;
    }
    return std::nullopt;
}

bool SdlInputBridge::TrackDevice(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED: {
            // When a device is added, SDL's which is a device index; when one is removed, it is
            // the instance id. The index can change as devices come and go, so it serves only to
            // open the device.
            const int index =
                event.type == SDL_CONTROLLERDEVICEADDED ? event.cdevice.which : event.jdevice.which;
            // A controller is announced twice, as a joystick and as a controller.
            if (event.type == SDL_JOYDEVICEADDED && SDL_IsGameController(index)) return true;
            auto device = std::make_unique<Device>();
            if (event.type == SDL_CONTROLLERDEVICEADDED)
                device->controller = SDL_GameControllerOpen(index);
            else
                device->joystick = SDL_JoystickOpen(index);
            SDL_Joystick* joystick =
                device->controller ? SDL_GameControllerGetJoystick(device->controller) : device->joystick;
            // If the open failed, joystick is null and the Device is dropped without an entry.
            // Otherwise it is stored under the instance id that the removal event will carry.
            if (joystick) _devices[SDL_JoystickInstanceID(joystick)] = std::move(device);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED: {
            const int id =
                event.type == SDL_CONTROLLERDEVICEREMOVED ? event.cdevice.which : event.jdevice.which;
            const auto found = _devices.find(id);
            // A controller's removal is also announced twice. The first event erases the entry and
            // the second finds nothing, so the release is sent once.
            if (found == _devices.end()) return true;
            // Must come before the erase, since Trigger reads the Device. The zero ends a press
            // that the unplugged device can no longer end itself.
            Input::Enqueue(ControlEvent(found->second->Trigger(), 0.0f));
            _devices.erase(found);
            return true;
        }
        default:
            return false;
    }
}

void SdlInputBridge::Forward(const SDL_Event& event) {
    // Device events stop here even when TrackDevice had nothing to do for them.
    if (TrackDevice(event)) return;
    if (event.type == SDL_CONTROLLERAXISMOTION || event.type == SDL_JOYBUTTONDOWN ||
        event.type == SDL_JOYBUTTONUP) {
        // Controllers belong to no window.
        if (auto translated = Translate(event, glm::vec2(1.0f), glm::vec2(1.0f)))
            Input::Enqueue(std::move(*translated));
        return;
    }
    SDL_Window* window = WindowOf(event);
    if (!window) return;
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // A window without an SDL renderer, or one whose output size can't be read, uses its window
    // size for both, which makes the mouse scale 1.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight) != 0) {
        pixelWidth = width;
        pixelHeight = height;
    }
    if (auto translated = Translate(event, glm::vec2(width, height), glm::vec2(pixelWidth, pixelHeight)))
        Input::Enqueue(std::move(*translated));
}

}  // namespace engine
