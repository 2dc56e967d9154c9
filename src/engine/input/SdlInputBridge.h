#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

// Feeds the input queue from the window's SDL events while it lives: the left mouse button and
// fingers as the pointer, keys and typed text, a game controller's right trigger and a plain
// joystick's trigger (its first button) as controls. Positions become pixels with the origin at the
// bottom-left. Controllers and joysticks are opened as they are plugged in and closed as they go.
class SdlInputBridge {
public:
    SdlInputBridge();
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    // windowSize: the window in SDL's coordinates; pixelSize: what is drawn (larger on high-DPI screens).
    static std::optional<InputEvent> Translate(const SDL_Event& event, glm::vec2 windowSize,
                                               glm::vec2 pixelSize);

private:
    struct Device;

    void Forward(const SDL_Event& event);
    // Opens and closes devices; true when the event was one of theirs.
    bool TrackDevice(const SDL_Event& event);

    // By SDL's joystick instance id.
    std::map<int, std::unique_ptr<Device>> _devices;
    Subscription _platformEvents;
};

}  // namespace engine
