#include "engine/input/Input.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

struct Input::State {
    Engine* engine = nullptr;
    Subscription frameStart;
    std::vector<InputEvent> queue;
    glm::vec2 pointer{0.0f};
    int primaryPointer = -1;
    std::set<int> fingers;
    bool pointerDown = false;
    bool pointerUp = false;
    std::set<Key> held, down, up;
    std::string typed;
    bool multiTouch = true;
};

Input::State& Input::Attached() {
    static State state;
    Engine* engine = Engine::Current();
    if (engine && (engine != state.engine || !state.frameStart.IsActive())) {
        const bool multiTouch = state.multiTouch;
        state.frameStart.Reset();
        state = State{};
        state.multiTouch = multiTouch;
        state.engine = engine;
        state.frameStart = Subscription(engine->BeforeFrame, [] { ApplyQueue(); });
    }
    return state;
}

void Input::ApplyQueue() {
    State& state = Attached();
    state.pointerDown = state.pointerUp = false;
    state.down.clear();
    state.up.clear();
    state.typed.clear();
    std::vector<InputEvent> events = std::exchange(state.queue, {});
    for (const InputEvent& event : events)
        if (Accept(state, event)) Applied.Raise(event);
}

bool Input::Accept(State& state, const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
            state.fingers.insert(event.pointerId);
            if (state.primaryPointer != -1 && state.primaryPointer != event.pointerId) return false;
            if (!state.multiTouch && state.fingers.size() > 1) return false;
            state.primaryPointer = event.pointerId;
            state.pointer = event.position;
            state.pointerDown = true;
            return true;
        case InputEventType::PointerMove:
            if (state.primaryPointer != -1 && state.primaryPointer != event.pointerId) return false;
            state.pointer = event.position;
            return true;
        case InputEventType::PointerUp:
            state.fingers.erase(event.pointerId);
            if (state.primaryPointer != event.pointerId) return false;
            state.primaryPointer = -1;
            state.pointer = event.position;
            state.pointerUp = true;
            return true;
        case InputEventType::KeyDown:
            if (!state.held.insert(event.key).second) return false;
            state.down.insert(event.key);
            return true;
        case InputEventType::KeyUp:
            if (state.held.erase(event.key) == 0) return false;
            state.up.insert(event.key);
            return true;
        case InputEventType::Text:
            state.typed += event.text;
            return true;
    }
    return false;
}

void Input::Enqueue(InputEvent event) {
    Attached().queue.push_back(std::move(event));
}

void Input::InjectPointerDown(glm::vec2 position, int pointerId) {
    Enqueue({InputEventType::PointerDown, position, pointerId});
}

void Input::InjectPointerMove(glm::vec2 position, int pointerId) {
    Enqueue({InputEventType::PointerMove, position, pointerId});
}

void Input::InjectPointerUp(glm::vec2 position, int pointerId) {
    Enqueue({InputEventType::PointerUp, position, pointerId});
}

void Input::InjectKeyDown(Key key) {
    Enqueue({.type = InputEventType::KeyDown, .key = key});
}

void Input::InjectKeyUp(Key key) {
    Enqueue({.type = InputEventType::KeyUp, .key = key});
}

void Input::InjectText(std::string_view text) {
    Enqueue({.type = InputEventType::Text, .text = std::string(text)});
}

glm::vec2 Input::PointerPosition() {
    return Attached().pointer;
}

bool Input::PointerDown() {
    return Attached().pointerDown;
}

bool Input::PointerHeld() {
    return Attached().primaryPointer != -1;
}

bool Input::PointerUp() {
    return Attached().pointerUp;
}

bool Input::GetKeyDown(Key key) {
    return Attached().down.contains(key);
}

bool Input::GetKey(Key key) {
    return Attached().held.contains(key);
}

bool Input::GetKeyUp(Key key) {
    return Attached().up.contains(key);
}

const std::string& Input::TypedText() {
    return Attached().typed;
}

int Input::TouchCount() {
    State& state = Attached();
    return state.multiTouch ? static_cast<int>(state.fingers.size()) : (state.primaryPointer != -1 ? 1 : 0);
}

bool Input::MultiTouchEnabled() {
    return Attached().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Attached().multiTouch = enabled;
}

}  // namespace engine
