#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Engine;

// The pointer, keyboard and control state of one engine, which Input reads. Queued events are applied in
// order at the start of each frame (the engine's BeforeFrame).
class InputState {
public:
    explicit InputState(Engine& engine);
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    void Enqueue(InputEvent event) { _queue.push_back(std::move(event)); }

    glm::vec2 pointer{0.0f};
    int primaryPointer = -1;
    std::set<int> fingers;
    bool pointerDown = false;
    bool pointerUp = false;
    std::set<Key> held, down, up;
    std::string typed;
    // The last value of each control by its path.
    std::map<std::string, glm::vec2, std::less<>> controls;
    bool multiTouch = true;

private:
    void ApplyQueue();
    // Whether the event changed the state (an ignored finger does not).
    bool Accept(const InputEvent& event);

    std::vector<InputEvent> _queue;
    Subscription _frameStart;
};

}  // namespace engine
