/*
 * Static calls that forward to the InputState of the current engine, looked up again on every
 * call, so no engine pointer is kept here. The Inject calls wrap their arguments in an InputEvent
 * and go through Enqueue, so what they send is readable only after the queue has been applied. The
 * readers take their answers straight from the state's fields. SetMultiTouchEnabled skips the
 * queue: its flag is set at once, ahead of events still waiting.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace engine {
namespace {

InputState* Running() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetInput() : nullptr;
}

}  // namespace

void Input::Enqueue(InputEvent event) {
    if (InputState* state = Running()) state->Enqueue(std::move(event));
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

void Input::InjectControl(std::string control, glm::vec2 value) {
    Enqueue({.type = InputEventType::ControlValue, .control = std::move(control), .value = value});
}

glm::vec2 Input::ControlValue(std::string_view control) {
    const InputState* state = Running();
    if (!state) return glm::vec2(0.0f);
    // find leaves the map as it is, where operator[] would add an entry for a control that never
    // reported.
    const auto found = state->controls.find(control);
    return found == state->controls.end() ? glm::vec2(0.0f) : found->second;
}

glm::vec2 Input::PointerPosition() {
    const InputState* state = Running();
    return state ? state->pointer : glm::vec2(0.0f);
}

bool Input::PointerDown() {
    const InputState* state = Running();
    return state && state->pointerDown;
}

bool Input::PointerHeld() {
    const InputState* state = Running();
    // -1 stands for no pointer. This holds for the whole press, while pointerDown lasts one frame.
    return state && state->primaryPointer != -1;
}

bool Input::PointerUp() {
    const InputState* state = Running();
    return state && state->pointerUp;
}

bool Input::GetKeyDown(Key key) {
    const InputState* state = Running();
    // A key pressed and released within one batch is in both down and up but no longer in held, so
    // GetKeyDown can be true while GetKey is false.
    return state && state->down.contains(key);
}

bool Input::GetKey(Key key) {
    const InputState* state = Running();
    return state && state->held.contains(key);
}

bool Input::GetKeyUp(Key key) {
    const InputState* state = Running();
    return state && state->up.contains(key);
}

const std::string& Input::TypedText() {
    // Static, so the returned reference stays valid after the call. The other reference is to live
    // state that the next frame clears; copy the text to keep it.
    static const std::string none;
    const InputState* state = Running();
    return state ? state->typed : none;
}

int Input::TouchCount() {
    const InputState* state = Running();
    if (!state) return 0;
    // Ignored fingers are still in the set, so with multi-touch off two fingers down must be
    // counted from primaryPointer, which gives 1.
    return state->multiTouch ? static_cast<int>(state->fingers.size())
                             : (state->primaryPointer != -1 ? 1 : 0);
}

bool Input::MultiTouchEnabled() {
    const InputState* state = Running();
    return !state || state->multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (InputState* state = Running()) state->multiTouch = enabled;
}

}  // namespace engine
