/*
 * Splits the drags on an inner list between the list and a receiver. OnBeginDrag records the start
 * point and the list's scroll position, OnDrag fixes the direction and either leaves the move to
 * the list or forwards it while holding the list still, and OnEndDrag clears the direction for the
 * next drag. Begin and end go to the receiver whatever the direction; only the moves in between
 * are filtered.
 */
#include "navigation/ExternalDragNotifier.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

template <typename Handler>
Handler* ExternalDragNotifier::HandlerOf(engine::GameObject* object) {
    if (!object) return nullptr;
    // The first component that implements the interface is taken, so the three handlers may come
    // from different components of the object.
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (auto* handler = dynamic_cast<Handler*>(component)) return handler;
    return nullptr;
}

void ExternalDragNotifier::SetSceneValues(SceneValues values) {
    _target = values.target;
    _trigger = values.trigger;
    _button = values.button;
    _mode = values.mode;
    _selfScroller = values.selfScroller;
}

void ExternalDragNotifier::Awake() {
    SetReceiver(_target.Get());
    // A button set with the scene takes precedence over one on the same object.
    if (!_button) _button = GetComponent<engine::ui::Button>();
}

void ExternalDragNotifier::SetReceiver(engine::GameObject* receiver) {
    _beginDragHandler = HandlerOf<engine::ui::IBeginDragHandler>(receiver);
    _dragHandler = HandlerOf<engine::ui::IDragHandler>(receiver);
    _endDragHandler = HandlerOf<engine::ui::IEndDragHandler>(receiver);
    // All three or none: the drag methods test only _receiver before they use the handler
    // pointers.
    if (_beginDragHandler && _dragHandler && _endDragHandler) {
        _receiver = receiver;
        return;
    }
    _receiver.Reset();
    _beginDragHandler = nullptr;
    _dragHandler = nullptr;
    _endDragHandler = nullptr;
}

void ExternalDragNotifier::OnTargetChanged() {
    engine::GameObject* target = _target.Get();
    if (!target) return;
    if (HandlerOf<engine::ui::IBeginDragHandler>(target) && HandlerOf<engine::ui::IDragHandler>(target) &&
        HandlerOf<engine::ui::IEndDragHandler>(target))
        return;
    engine::Log::Warning(target->Name() + " needs to implement all drag handler interfaces!");
    _target.Reset();
}

float ExternalDragNotifier::NormalizedPosition() const {
    if (!_selfScroller) return 0.0f;
    // Reads the axis across the forwarded one: when vertical drags are forwarded, the list's own
    // scrolling is horizontal.
    return _mode == DragMode::Vertical ? _selfScroller->HorizontalNormalizedPosition()
                                       : _selfScroller->VerticalNormalizedPosition();
}

void ExternalDragNotifier::SetNormalizedPosition(float value) {
    if (!_selfScroller) return;
    if (_mode == DragMode::Vertical)
        _selfScroller->SetHorizontalNormalizedPosition(value);
    else
        _selfScroller->SetVerticalNormalizedPosition(value);
}

void ExternalDragNotifier::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    _initialInput = eventData.position;
    // Taken before the list's own scroll view sees a move: it moves on the same drag events, and
    // may take the deciding one before this component does.
    _cachedPosition = NormalizedPosition();
    // Sent before the direction is known, so the receiver has a start for the moves that may
    // follow.
    if (_receiver) _beginDragHandler->OnBeginDrag(eventData);
}

void ExternalDragNotifier::OnDrag(engine::ui::PointerEventData& eventData) {
    // The first uneven offset decides, and the choice holds until the drag ends. An offset of (3,
    // -8) gives 8 > 3, so vertical; (5, 5) sets neither flag and leaves the choice to the next
    // move.
    if (!_scrollingHorizontal && !_scrollingVertical) {
        const glm::vec2 offset = eventData.position - _initialInput;
        if (std::abs(offset.y) > std::abs(offset.x)) _scrollingVertical = true;
        if (std::abs(offset.y) < std::abs(offset.x)) _scrollingHorizontal = true;
    }
    const bool forwarded = (_mode == DragMode::Vertical && _scrollingVertical) ||
                           (_mode == DragMode::Horizontal && _scrollingHorizontal);
    if (!forwarded) return;
    if (_receiver) _dragHandler->OnDrag(eventData);
    // Undoes on each forwarded move what the list's scroll view may have done with the same drag.
    SetNormalizedPosition(_cachedPosition);
    if (_trigger) _trigger->SetEnabled(false);
    if (_button) _button->SetInteractable(false);
}

void ExternalDragNotifier::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (_receiver) _endDragHandler->OnEndDrag(eventData);
    _scrollingHorizontal = false;
    _scrollingVertical = false;
    if (_trigger) _trigger->SetEnabled(true);
    if (_button) _button->SetInteractable(true);
}
