#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Turns the pointer's presses, moves and releases into interface events: the graphic hit first
// (canvases in sorting order, the topmost graphic first) decides the object, and each event goes to
// the first object up the hierarchy that handles it. A press that moves past the drag threshold
// becomes a drag of the first drag handler up the hierarchy; a drag taken by another object than the
// press cancels the click. One event system works at a time: the last one enabled in the engine.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // The object that took the last press (input fields keep their focus while they are selected).
    GameObject* SelectedObject() const { return _selected.Get(); }
    void SetSelectedObject(GameObject* object) { _selected = object; }

    // The topmost interface graphic at the point belongs to an interactable selectable (a button, a
    // toggle ...) or to a child of one.
    static bool IsPointerOverInteractable(glm::vec2 position);

    // The first object from start up to the root with an active component handling H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* start);
    // Calls every active component of the object handling H; false when there is none.
    template <typename H, typename Call>
    static bool Execute(GameObject* object, Call call);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const InputEvent& event);
    void Press(glm::vec2 position, int pointerId);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);
    GameObject* RaycastObject(glm::vec2 position) const;

    Subscription _input;
    float _dragThreshold = 10.0f;
    PointerEventData _pointer;
    bool _pressed = false;
    ObjectRef<GameObject> _selected;
};

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent())
        for (Component* c : t->gameObject().GetComponents<Component>())
            if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

template <typename H, typename Call>
bool EventSystem::Execute(GameObject* object, Call call) {
    if (!object || !object->IsAlive()) return false;
    bool handled = false;
    for (Component* c : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<H*>(c);
        if (!handler || !c->IsActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

}  // namespace engine::ui
