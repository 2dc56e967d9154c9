/*
 * Follows one pointer through press, move and release, keeping its state in _pointer between input
 * events. Press decides which objects will receive the rest of the gesture; Move and Release send
 * to those stored objects instead of searching again, except that Release checks what lies under
 * the pointer before clicking. Handlers receive _pointer itself, so the order in which its fields
 * are set is part of what they see.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::Current();
    if (!engine || engine->EventSystems().empty()) return nullptr;
    return engine->EventSystems().back();
}

void EventSystem::OnEnable() {
    Engine::Current()->EventSystems().push_back(this);
    _input = Subscription(Input::Applied, [this](const InputEvent& event) { OnInput(event); });
}

// A gesture under way is dropped here without an up or end-drag event.
void EventSystem::OnDisable() {
    _input.Reset();
    if (Engine* engine = Engine::Current()) std::erase(engine->EventSystems(), this);
    _pressed = false;
}

void EventSystem::OnInput(const InputEvent& event) {
    // Every enabled system is subscribed, so all but the current one must ignore the input.
    if (Current() != this) return;
    switch (event.type) {
        case InputEventType::PointerDown:
            Press(event.position, event.pointerId);
            break;
        case InputEventType::PointerMove:
            Move(event.position);
            break;
        case InputEventType::PointerUp:
            Release(event.position);
            break;
        default:
            break;
    }
}

// A selectable that is not interactable does not end the search; one further up can still count.
bool EventSystem::IsPointerOverInteractable(glm::vec2 position) {
    Graphic* hit = Canvas::RaycastAll(position);
    for (Transform* t = hit ? &hit->gameObject().transform() : nullptr; t; t = t->Parent())
        for (Selectable* selectable : t->gameObject().GetComponents<Selectable>())
            if (selectable->IsInteractable()) return true;
    return false;
}

GameObject* EventSystem::RaycastObject(glm::vec2 position) const {
    Graphic* hit = Canvas::RaycastAll(position);
    return hit ? &hit->gameObject() : nullptr;
}

void EventSystem::Press(glm::vec2 position, int pointerId) {
    // Starting from fresh data clears the drag and click state of the previous gesture.
    _pointer = PointerEventData{};
    _pointer.pointerId = pointerId;
    _pointer.position = _pointer.pressPosition = position;
    _pressed = true;
    GameObject* over = RaycastObject(position);
    _pointer.pointerCurrentRaycast = _pointer.pointerPressRaycast = over;
    _pointer.eligibleForClick = true;

    GameObject* press = GetEventHandler<IPointerDownHandler>(over);
    // Runs before the press, click and drag objects are stored, so OnPointerDown sees them still
    // empty.
    Execute<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(over);
    // An object that handles only clicks still counts as pressed and becomes the selected one.
    // Pressing where nothing handles either event clears the selection.
    _pointer.pointerPress = press ? press : click;
    _pointer.pointerClick = click;
    _pointer.pointerDrag = GetEventHandler<IDragHandler>(over);
    _selected = _pointer.pointerPress;
}

void EventSystem::Move(glm::vec2 position) {
    // The delta must be taken before the position is overwritten. Both are kept up to date even
    // without a press.
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    if (!_pressed) return;
    _pointer.pointerCurrentRaycast = RaycastObject(position);
    GameObject* drag = _pointer.pointerDrag.Get();
    if (!drag) return;
    const glm::vec2 moved = position - _pointer.pressPosition;
    // Compares squares to avoid a root: at the default threshold of 10, a move of (6, 8) gives 100
    // and starts the drag. The distance counts from the press position, so slow movement adds up.
    if (!_pointer.dragging && glm::dot(moved, moved) >= _dragThreshold * _dragThreshold) {
        Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
        // Another object takes over the gesture, so the pressed one gets its up event now.
        // Resetting pointerPress keeps Release from sending a second one.
        if (_pointer.pointerPress.Get() != drag) {
            Execute<IPointerUpHandler>(_pointer.pointerPress.Get(),
                                       [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.eligibleForClick = false;
            _pointer.pointerPress.Reset();
        }
    }
    // The move that starts a drag also delivers the first OnDrag. The object is fetched again
    // because the handlers above may have changed it.
    if (_pointer.dragging)
        Execute<IDragHandler>(_pointer.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Release(glm::vec2 position) {
    if (!_pressed) return;
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    GameObject* over = RaycastObject(position);
    _pointer.pointerCurrentRaycast = over;
    // The order is up, click, end of drag, so a click handler can still see that a drag was under
    // way.
    Execute<IPointerUpHandler>(_pointer.pointerPress.Get(),
                               [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(over);
    // The click needs the same handling object at press and release, not the same graphic:
    // pressing a button's label and releasing on its background still clicks.
    if (click && _pointer.eligibleForClick && click == _pointer.pointerClick.Get())
        Execute<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    if (_pointer.dragging)
        Execute<IEndDragHandler>(_pointer.pointerDrag.Get(),
                                 [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    // Cleared only after the handlers have run, since they read the dragging state.
    _pressed = false;
    _pointer.dragging = false;
}

}  // namespace engine::ui
